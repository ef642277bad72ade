package ru.dremolin.kvr;

import android.util.Log;
import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.security.AlgorithmParameters;
import java.security.GeneralSecurityException;
import java.security.SecureRandom;
import java.util.Base64;
import java.util.HashSet;
import java.util.Map;
import java.util.Set;
import java.util.TreeMap;
import javax.crypto.Cipher;
import javax.crypto.SecretKey;

/**
 * The app's protected storage, in the role of the platform's key store: small secrets
 * (the keychain entries, sealed values) encrypted at rest with AES-GCM under a key that
 * never lies in the writable folder. The key comes from the host or the test: set with
 * useKey(), or the system property "kvr.keychain.key" (Base64 of 16, 24 or 32 bytes).
 * Without either, a random key serves this process only, so entries written by an
 * earlier run read as absent. Entry names are kept in the clear; each value is bound
 * to its name, so values cannot be swapped between entries.
 *
 * The file is replaced whole (a temporary file renamed over it) at every change. It opens
 * with a header line, so that an empty, cut or overwritten file is told from a store
 * without entries: a file that is not wholly of our shape is kept aside (FILE_NAME +
 * ".broken") with a log line, and the entries that could be read stay in use.
 */
final class KeychainStore {
    static final String KEY_PROPERTY = "kvr.keychain.key";
    static final String FILE_NAME = "protected_store.dat";
    static final String BROKEN_SUFFIX = ".broken";
    static final String HEADER = "kvr-protected-store 1";
    private static final String LOG_TAG = "kvr";

    private static final String CIPHER = "AES/GCM/NoPadding";
    private static final int IV_BYTES = 12;
    private static final int TAG_BYTES = 16;
    private static final String SEALED_CONTEXT = "sealed";
    private static final SecureRandom random = new SecureRandom();
    private static byte[] processKey;
    private static byte[] givenKey;

    private final Path file;
    private final Map<String, String> entries = new TreeMap<>();
    // Entries already reported as unopenable, so a repeated read logs once.
    private final Set<String> reported = new HashSet<>();

    /** `file` null: kept in memory only (an activity that was never started). */
    KeychainStore(Path file) {
        this.file = file;
        load();
    }

    static synchronized void useKey(byte[] key) {
        givenKey = key != null ? key.clone() : null;
    }

    /** The stored value, or "" when there is none or it cannot be read with the current key. */
    synchronized String get(String name) {
        String sealed = entries.get(name);
        if (sealed == null) {
            return "";
        }
        String value = open(sealed, "entry:" + name);
        if (value == null) {
            // The name only: the value is a secret even sealed.
            if (reported.add(name)) {
                Log.w(LOG_TAG, "KeychainStore::get() -> cannot open entry [" + name + "]");
            }
            return "";
        }
        return value;
    }

    /** An empty value removes the entry. */
    synchronized void set(String name, String value) {
        if (value == null || value.isEmpty()) {
            entries.remove(name);
        } else {
            entries.put(name, close(value, "entry:" + name));
        }
        reported.remove(name);
        save();
    }

    /** A text that only this store can turn back into `value`. */
    static String seal(String value) {
        return close(value != null ? value : "", SEALED_CONTEXT);
    }

    /** The value behind a sealed text; "" when it is not one of ours or is damaged. */
    static String unseal(String sealed) {
        String value = sealed != null ? open(sealed, SEALED_CONTEXT) : null;
        return value != null ? value : "";
    }

    private static synchronized byte[] key() {
        if (givenKey != null) {
            return givenKey;
        }
        String setting = System.getProperty(KEY_PROPERTY);
        if (setting != null && !setting.isEmpty()) {
            try {
                return Base64.getDecoder().decode(setting);
            } catch (IllegalArgumentException e) {
                Log.e(LOG_TAG,
                      "KeychainStore::key() -> the key setting is not Base64, a key of this run is used");
            }
        }
        if (processKey == null) {
            processKey = new byte[32];
            random.nextBytes(processKey);
        }
        return processKey;
    }

    private static String close(String value, String context) {
        try {
            byte[] iv = new byte[IV_BYTES];
            random.nextBytes(iv);
            Cipher cipher = Cipher.getInstance(CIPHER);
            cipher.init(Cipher.ENCRYPT_MODE, new RawKey(key()), gcmParameters(iv, 0));
            cipher.updateAAD(context.getBytes(StandardCharsets.UTF_8));
            byte[] body = cipher.doFinal(value.getBytes(StandardCharsets.UTF_8));
            byte[] out = new byte[iv.length + body.length];
            System.arraycopy(iv, 0, out, 0, iv.length);
            System.arraycopy(body, 0, out, iv.length, body.length);
            return Base64.getEncoder().encodeToString(out);
        } catch (GeneralSecurityException e) {
            throw new IllegalStateException("KeychainStore: cannot encrypt", e);
        }
    }

    private static String open(String sealed, String context) {
        try {
            byte[] in = Base64.getDecoder().decode(sealed);
            if (in.length <= IV_BYTES) {
                return null;
            }
            Cipher cipher = Cipher.getInstance(CIPHER);
            cipher.init(Cipher.DECRYPT_MODE, new RawKey(key()), gcmParameters(in, 0));
            cipher.updateAAD(context.getBytes(StandardCharsets.UTF_8));
            byte[] plain = cipher.doFinal(in, IV_BYTES, in.length - IV_BYTES);
            return new String(plain, StandardCharsets.UTF_8);
        } catch (IllegalArgumentException | GeneralSecurityException e) {
            return null;
        }
    }

    /**
     * The GCM nonce and tag length in their DER form (SEQUENCE { OCTET STRING nonce,
     * INTEGER tag bytes }), the nonce being the IV_BYTES at `offset` of `bytes`.
     */
    private static AlgorithmParameters gcmParameters(byte[] bytes, int offset)
        throws GeneralSecurityException {
        byte[] der = new byte[2 + 2 + IV_BYTES + 3];
        der[0] = 0x30;
        der[1] = (byte) (der.length - 2);
        der[2] = 0x04;
        der[3] = (byte) IV_BYTES;
        System.arraycopy(bytes, offset, der, 4, IV_BYTES);
        der[4 + IV_BYTES] = 0x02;
        der[5 + IV_BYTES] = 0x01;
        der[6 + IV_BYTES] = (byte) TAG_BYTES;
        AlgorithmParameters parameters = AlgorithmParameters.getInstance("GCM");
        try {
            parameters.init(der);
        } catch (IOException e) {
            throw new GeneralSecurityException("KeychainStore: bad GCM parameters", e);
        }
        return parameters;
    }

    /** An AES key given by its raw bytes. */
    private static final class RawKey implements SecretKey {
        private static final long serialVersionUID = 1L;
        private final byte[] bytes;

        RawKey(byte[] bytes) {
            this.bytes = bytes.clone();
        }

        @Override
        public String getAlgorithm() {
            return "AES";
        }

        @Override
        public String getFormat() {
            return "RAW";
        }

        @Override
        public byte[] getEncoded() {
            return bytes.clone();
        }
    }

    // The header, then one entry a line: the name and the sealed value, both Base64,
    // separated by a space, each line ended by a newline.
    private void load() {
        if (file == null || !Files.exists(file)) {
            return;
        }
        byte[] bytes;
        try {
            bytes = Files.readAllBytes(file);
        } catch (IOException e) {
            Log.e(LOG_TAG, "KeychainStore::load() -> cannot read [" + file + "]");
            return;
        }
        if (!parse(new String(bytes, StandardCharsets.ISO_8859_1))) {
            keepAside();
        }
    }

    // Takes every entry that reads; false when anything of the text is not of our shape.
    // A file of the first layout, entries without the header, is whole too.
    private boolean parse(String text) {
        String[] lines = text.split("\n", -1);
        boolean headed = lines[0].equals(HEADER);
        boolean whole = lines.length >= 2 && lines[lines.length - 1].isEmpty();
        for (int i = headed ? 1 : 0; i < lines.length - 1; ++i) {
            whole &= parseEntry(lines[i]);
        }
        return whole;
    }

    private boolean parseEntry(String line) {
        int space = line.indexOf(' ');
        if (space <= 0) {
            return false;
        }
        try {
            String name =
                new String(Base64.getDecoder().decode(line.substring(0, space)), StandardCharsets.UTF_8);
            String sealed = line.substring(space + 1);
            if (Base64.getDecoder().decode(sealed).length < IV_BYTES + TAG_BYTES) {
                return false;
            }
            entries.put(name, sealed);
            return true;
        } catch (IllegalArgumentException e) {
            return false;
        }
    }

    // The damaged file is moved out of the way rather than rewritten: what it still
    // holds may be recovered later. The next save writes a new file beside it.
    private void keepAside() {
        Path aside = file.resolveSibling(file.getFileName() + BROKEN_SUFFIX);
        try {
            Files.move(file, aside, StandardCopyOption.REPLACE_EXISTING);
            Log.e(LOG_TAG, "KeychainStore::load() -> damaged store kept aside [" + aside + "]");
        } catch (IOException e) {
            Log.e(LOG_TAG, "KeychainStore::load() -> damaged store not movable [" + file + "]");
        }
    }

    private void save() {
        if (file == null) {
            return;
        }
        StringBuilder text = new StringBuilder(HEADER).append('\n');
        for (Map.Entry<String, String> entry : entries.entrySet()) {
            text.append(Base64.getEncoder().encodeToString(entry.getKey().getBytes(StandardCharsets.UTF_8)))
                .append(' ')
                .append(entry.getValue())
                .append('\n');
        }
        Path temporary = file.resolveSibling(file.getFileName() + ".tmp");
        try {
            Files.write(temporary, text.toString().getBytes(StandardCharsets.US_ASCII));
            Files.move(temporary, file, StandardCopyOption.REPLACE_EXISTING, StandardCopyOption.ATOMIC_MOVE);
        } catch (IOException e) {
            // A failed replace (the store's name taken by a directory) leaves no temporary.
            try {
                Files.deleteIfExists(temporary);
            } catch (IOException ignored) {
                // Nothing more to do: the next save writes it again.
            }
            Log.e(LOG_TAG, "KeychainStore::save() -> cannot write [" + file + "]");
        }
    }
}
