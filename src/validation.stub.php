<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon;

/**
 * A validation run: values under test, the rules (validators per field), filters, labels
 * and the messages of the failed checks.
 */
class Validation
{
    /** @var mixed */
    protected $di = null;
    /** @var mixed */
    protected $data = null;
    /** @var mixed */
    protected $rules = null;
    /** @var mixed */
    protected $validators = null;
    /** @var mixed */
    protected $filters = null;
    /** @var mixed */
    protected $labels = null;
    /** @var mixed */
    protected $messages = null;
    /** @var mixed */
    protected $valid = true;
    /** @var mixed */
    protected $aliases = null;
    /** @var mixed */
    protected $translate = true;
    /** @var mixed */
    protected $humanLabels = false;
    /** @var mixed */
    protected $defaultMessages = null;

    /**
     * Returns the container the run was built with.
     *
     * @return mixed the default container at construction, or null
     */
    public function getDi() {}
    /**
     * Returns the container of the values under validation (the object itself, so changes through
     * it reach the run).
     *
     * @return mixed the Qon\Arr of the values
     */
    public function getData() {}
    /**
     * Replaces the rules: field => list of validator objects.
     *
     * @param mixed $rules the new rules, stored unchanged
     * @return mixed the run
     */
    public function setRules($rules) {}
    /**
     * Returns the rules: field => list of validator objects.
     *
     * @return mixed the stored rules
     */
    public function getRules() {}
    /**
     * Sets the filters applied by filtered reads: field => filter name or list.
     *
     * @param mixed $filters the filters, stored unchanged
     * @return mixed the run
     */
    public function setFilters($filters) {}
    /**
     * Sets the labels that messages name a field by: field => label.
     *
     * @param mixed $labels the labels, stored unchanged
     * @return mixed the run
     */
    public function setLabels($labels) {}
    /**
     * Sets validator names of the application's own: name => class name, consulted before the
     * built-in names.
     *
     * @param mixed $aliases the aliases, stored unchanged
     * @return mixed the run
     */
    public function setAliases($aliases) {}
    /**
     * Sets whether the validators translate labels and messages through the "i18n" service (only
     * the boolean true turns it on).
     *
     * @param mixed $translate the flag, stored unchanged
     * @return mixed the run
     */
    public function setTranslate($translate) {}
    /**
     * Returns the translate flag.
     *
     * @return mixed the stored flag
     */
    public function getTranslate() {}
    /**
     * Sets whether a field without a label is named by the human form of its name (user_name: "User
     * name").
     *
     * @param mixed $humanLabels the flag, stored unchanged
     * @return mixed the run
     */
    public function setHumanLabels($humanLabels) {}
    /**
     * Starts a run over the given values, with the default container of this moment.
     *
     * @param array $data field => value
     */
    public function __construct(array $data = []) {}
    /**
     * Adds the validator of a name to a field's rules: an alias's class, else the built-in
     * validator of the camelized name.
     *
     * @param string $alias the validator name (required, not_in, ...); null counts as ""
     * @param string $field the field it checks; null counts as ""
     * @param array $options the validator's options
     * @return mixed the run
     * @throws \Qon\Exception when no validator has that name
     * @throws \RuntimeException when the alias's class name is not a string
     */
    public function resolve(string $alias, string $field, array $options = []) {}
    /**
     * Adds validators to one field: a validator object, a rule string ("required|length:3,20"), or
     * an array of names => options and further specifications.
     *
     * @param string $field the field; null counts as ""
     * @param mixed $validators the rule specification
     * @param mixed $options the options of a lone validator name
     * @return mixed the run
     * @throws \Qon\Exception when a rule names no validator
     */
    public function rule(string $field, $validators, $options = null) {}
    /**
     * Adds the rules of many fields, each as rule() takes it.
     *
     * @param array $validators field => rule specification
     * @param bool $merge false to drop the rules held so far first
     * @return mixed the run
     * @throws \Qon\Exception when a rule names no validator
     */
    public function rules(array $validators, bool $merge = true) {}
    /**
     * Runs every validator of every field; a failure stops neither the field's other validators nor
     * the other fields.
     *
     * @param array $data new values replacing all the held ones; empty keeps them
     * @param bool $clear whether to start afresh (valid, no messages)
     * @return mixed whether the run is valid: no validator returned false and no message was added
     * @throws \Exception when the rules cannot be iterated
     */
    public function validate(array $data = [], bool $clear = true) {}
    /**
     * Returns whether the last run was valid (true before any run).
     *
     * @return mixed the valid flag
     */
    public function valid() {}
    /**
     * Tells whether the values hold a field, also when it holds null; unfiltered.
     *
     * @param string $field the field; null counts as ""
     * @return mixed bool
     */
    public function hasValue(string $field) {}
    /**
     * Reads a field, through its filters when asked; the empty string and a missing field read as
     * null.
     *
     * @param string $field the field; null counts as ""
     * @param bool $filtered whether to apply the field's filters
     * @return mixed the value, or null
     */
    public function getValue(string $field, bool $filtered = true) {}
    /**
     * Reads several fields as getValue() does.
     *
     * @param mixed $fields null for every field, a list of fields (those present), or one field
     *   name
     * @param bool $filtered whether to apply the filters
     * @return mixed field => value, or the single value for a field name
     */
    public function getValues($fields = null, bool $filtered = true) {}
    /**
     * Returns the label that messages name a field by: its label, else its human form when that is
     * on, else the name itself.
     *
     * @param string $field the field; null counts as ""
     * @return mixed the label
     */
    public function getLabel(string $field) {}
    /**
     * Merges message texts over the default ones, key by key.
     *
     * @param array $messages message key => text, with :field and the validator's placeholders
     * @return mixed the run
     */
    public function setDefaultMessages(array $messages = []) {}
    /**
     * Returns the default text for a message key, with the "default" entry as fallback.
     *
     * @param string $type the message key (a validator's name); null counts as ""
     * @return mixed the text
     */
    public function getDefaultMessage(string $type) {}
    /**
     * Appends a message to a field's list.
     *
     * @param string $field the field; null counts as ""
     * @param string $message the text; null counts as ""
     * @return mixed the run
     */
    public function addMessage(string $field, string $message) {}
    /**
     * Returns the messages: a new container of field => list of texts, unlinked from the run.
     *
     * @return mixed a new Qon\Arr
     */
    public function getMessages() {}
}
