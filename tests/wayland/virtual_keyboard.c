/* A keyboard for the tests' Wayland session: a zwp_virtual_keyboard_v1 of the
 * compositor's seat, driven by commands on standard input, one a line:
 *
 *   layout NAME [VARIANT]  sends the whole keymap of that layout (evdev, pc105)
 *   key NAME…              presses and releases the key of each keysym (F2, Return …)
 *                          in turn, all sent at once
 *
 * It answers every command with "ok" once the compositor has taken it, or with
 * "error: …" and ends. It stays connected until standard input ends, as a
 * plugged-in keyboard stays: the compositor gives a headless seat's keys only
 * to a keyboard that is there, and its keymap only while it is there. */
#define _GNU_SOURCE
#include "virtual-keyboard-unstable-v1-client-protocol.h"

#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>

#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <time.h>
#include <unistd.h>

/* The keymap format of zwp_virtual_keyboard_v1.keymap, as wl_keyboard's. */
enum { KeymapFormatXkbV1 = 1 };
/* The states of zwp_virtual_keyboard_v1.key. */
enum { KeyReleased = 0, KeyPressed = 1 };
/* xkb keycodes are evdev codes plus 8. */
enum { EvdevOffset = 8 };

struct Keyboard {
    struct wl_display* display;
    struct wl_seat* seat;
    struct zwp_virtual_keyboard_manager_v1* manager;
    struct zwp_virtual_keyboard_v1* device;
    struct xkb_context* context;
    struct xkb_keymap* keymap;
};

static void GlobalAdded(void* data, struct wl_registry* registry, uint32_t name,
                        const char* interface, uint32_t version) {
    struct Keyboard* keyboard = data;
    (void)version;
    if (strcmp(interface, wl_seat_interface.name) == 0 && !keyboard->seat)
        keyboard->seat = wl_registry_bind(registry, name, &wl_seat_interface, 1);
    else if (strcmp(interface, zwp_virtual_keyboard_manager_v1_interface.name) == 0)
        keyboard->manager =
            wl_registry_bind(registry, name, &zwp_virtual_keyboard_manager_v1_interface, 1);
}

static void GlobalRemoved(void* data, struct wl_registry* registry, uint32_t name) {
    (void)data;
    (void)registry;
    (void)name;
}

static const struct wl_registry_listener RegistryListener = {GlobalAdded, GlobalRemoved};

static uint32_t NowMs(void) {
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (uint32_t)(now.tv_sec * 1000 + now.tv_nsec / 1000000);
}

/* The compositor maps the keymap from a file descriptor, with its closing NUL. */
static int SendLayout(struct Keyboard* keyboard, const char* layout, const char* variant) {
    const struct xkb_rule_names names = {"evdev", "pc105", layout, variant, NULL};
    struct xkb_keymap* keymap =
        xkb_keymap_new_from_names(keyboard->context, &names, XKB_KEYMAP_COMPILE_NO_FLAGS);
    if (!keymap)
        return 0;
    char* text = xkb_keymap_get_as_string(keymap, XKB_KEYMAP_FORMAT_TEXT_V1);
    const size_t size = text ? strlen(text) + 1 : 0;
    const int fd = memfd_create("vorlath-test-keymap", MFD_CLOEXEC);
    int sent = 0;
    if (text && fd >= 0 && write(fd, text, size) == (ssize_t)size) {
        zwp_virtual_keyboard_v1_keymap(keyboard->device, KeymapFormatXkbV1, fd, (uint32_t)size);
        zwp_virtual_keyboard_v1_modifiers(keyboard->device, 0, 0, 0, 0);
        sent = 1;
    }
    if (fd >= 0)
        close(fd);
    free(text);
    if (!sent) {
        xkb_keymap_unref(keymap);
        return 0;
    }
    if (keyboard->keymap)
        xkb_keymap_unref(keyboard->keymap);
    keyboard->keymap = keymap;
    return 1;
}

/* The first key whose first level in the first layout holds the keysym. */
static xkb_keycode_t KeyOf(struct xkb_keymap* keymap, const char* name) {
    const xkb_keysym_t wanted = xkb_keysym_from_name(name, XKB_KEYSYM_NO_FLAGS);
    if (wanted == XKB_KEY_NoSymbol)
        return XKB_KEYCODE_INVALID;
    for (xkb_keycode_t key = xkb_keymap_min_keycode(keymap); key <= xkb_keymap_max_keycode(keymap);
         ++key) {
        const xkb_keysym_t* syms = NULL;
        if (xkb_keymap_key_get_syms_by_level(keymap, key, 0, 0, &syms) == 1 && syms[0] == wanted)
            return key;
    }
    return XKB_KEYCODE_INVALID;
}

static int SendKey(struct Keyboard* keyboard, const char* name) {
    if (!keyboard->keymap)
        return 0;
    const xkb_keycode_t key = KeyOf(keyboard->keymap, name);
    if (key == XKB_KEYCODE_INVALID || key < EvdevOffset)
        return 0;
    zwp_virtual_keyboard_v1_key(keyboard->device, NowMs(), key - EvdevOffset, KeyPressed);
    zwp_virtual_keyboard_v1_key(keyboard->device, NowMs(), key - EvdevOffset, KeyReleased);
    return 1;
}

static const char* const Separators = " \t\n";

static int Perform(struct Keyboard* keyboard, char* line) {
    const char* command = strtok(line, Separators);
    const char* first = strtok(NULL, Separators);
    if (!command || !first)
        return 0;
    if (strcmp(command, "key") == 0) {
        for (const char* name = first; name; name = strtok(NULL, Separators))
            if (!SendKey(keyboard, name))
                return 0;
        return 1;
    }
    const char* second = strtok(NULL, Separators);
    if (strcmp(command, "layout") == 0)
        return SendLayout(keyboard, first, second);
    return 0;
}

int main(void) {
    struct Keyboard keyboard = {0};
    keyboard.display = wl_display_connect(NULL);
    if (!keyboard.display) {
        fprintf(stderr, "virtual_keyboard: no Wayland display\n");
        return 1;
    }
    struct wl_registry* registry = wl_display_get_registry(keyboard.display);
    wl_registry_add_listener(registry, &RegistryListener, &keyboard);
    wl_display_roundtrip(keyboard.display);
    if (!keyboard.seat || !keyboard.manager) {
        fprintf(stderr, "virtual_keyboard: the compositor offers no seat or no virtual keyboard\n");
        return 1;
    }
    keyboard.device =
        zwp_virtual_keyboard_manager_v1_create_virtual_keyboard(keyboard.manager, keyboard.seat);
    keyboard.context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    if (!keyboard.context || wl_display_roundtrip(keyboard.display) < 0) {
        fprintf(stderr, "virtual_keyboard: the keyboard was not made\n");
        return 1;
    }
    setvbuf(stdout, NULL, _IOLBF, 0);

    char line[256];
    int status = 0;
    while (fgets(line, sizeof line, stdin)) {
        char command[sizeof line];
        memcpy(command, line, sizeof line);
        if (!Perform(&keyboard, command) || wl_display_roundtrip(keyboard.display) < 0) {
            line[strcspn(line, "\n")] = '\0';
            printf("error: %s\n", line);
            status = 1;
            break;
        }
        printf("ok\n");
    }

    zwp_virtual_keyboard_v1_destroy(keyboard.device);
    wl_display_roundtrip(keyboard.display);
    if (keyboard.keymap)
        xkb_keymap_unref(keyboard.keymap);
    xkb_context_unref(keyboard.context);
    wl_display_disconnect(keyboard.display);
    return status;
}
