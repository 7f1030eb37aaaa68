<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon;

/**
 * Symmetric encryption with OpenSSL: payloads carry their input vector and a
 * MAC, so a changed payload is refused.
 */
class Crypt
{
    /** @var mixed */
    protected $key = null;
    /** @var mixed */
    protected $cipher = "aes-256";
    /** @var mixed */
    protected $mode = "cbc";
    /** @var mixed */
    protected $block = 16;

    /**
     * Sets the key.
     *
     * @param mixed $key the key
     * @return mixed the object
     */
    public function setKey($key) {}

    /**
     * Sets the cipher, such as "aes-256".
     *
     * @param mixed $cipher the cipher name
     * @return mixed the object
     */
    public function setCipher($cipher) {}

    /**
     * Sets the cipher mode, such as "cbc".
     *
     * @param mixed $mode the mode name
     * @return mixed the object
     */
    public function setMode($mode) {}

    /**
     * Sets the padding block size.
     *
     * @param mixed $block the size in bytes
     * @return mixed the object
     */
    public function setBlock($block) {}

    /**
     * Makes an encrypter.
     *
     * @param string|null $key the key ("" when none is given)
     */
    public function __construct(?string $key = null) {}

    /**
     * Encrypts a text into a payload: the base-64 JSON of its input vector,
     * ciphertext and MAC.
     *
     * @param string $text the text
     * @return mixed the payload
     */
    public function encrypt(string $text) {}

    /**
     * A random input vector of the cipher's length.
     *
     * @return mixed the bytes
     */
    protected function generateInputVector() {}

    /**
     * Encrypts padded bytes.
     *
     * @param string $value the bytes
     * @param string $iv the input vector
     * @return mixed the raw ciphertext, or false
     */
    protected function doEncrypt(string $value, string $iv) {}

    /**
     * Decrypts a payload made by encrypt().
     *
     * @param string $text the payload
     * @return mixed the value, or false
     * @throws \Qon\Exception "Invalid data passed to encrypter." or "MAC
     *   for payload is invalid." for a payload that is not one
     */
    public function decrypt(string $text) {}

    /**
     * Decrypts raw ciphertext.
     *
     * @param string $value the ciphertext
     * @param string $iv the input vector
     * @return mixed the plaintext, or false
     */
    protected function doDecrypt(string $value, string $iv) {}

    /**
     * Decodes a payload and checks its MAC.
     *
     * @param string $text the payload
     * @return mixed the array "iv", "value", "mac"
     * @throws \Qon\Exception "Invalid data passed to encrypter." or "MAC
     *   for payload is invalid."
     */
    protected function getJsonPayload(string $text) {}

    /**
     * The MAC of a text (HMAC-SHA256 with the key).
     *
     * @param string $value the text
     * @return mixed 64 lower-case hexadecimal digits
     */
    protected function hash(string $value) {}

    /**
     * Pads a text to the block size.
     *
     * @param string $value the text
     * @return mixed the padded text
     */
    protected function addPadding(string $value) {}

    /**
     * Removes the padding of a decrypted text.
     *
     * @param string $value the text
     * @return mixed the text without padding, or false for an empty one
     */
    protected function stripPadding(string $value) {}

    /**
     * Whether a text ends with a valid padding.
     *
     * @param int $pad the padding length
     * @param string $value the text
     * @return mixed
     */
    protected function paddingIsValid(int $pad, string $value) {}

    /**
     * Whether a decoded payload lacks one of "iv", "value" and "mac".
     *
     * @param array $data the decoded payload
     * @return mixed
     */
    protected function invalidPayload(array $data) {}

    /**
     * The input vector length of the cipher.
     *
     * @return mixed the length, or false
     */
    protected function getIvSize() {}
}
