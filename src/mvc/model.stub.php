<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Mvc;

/**
 * Base class of an application's models: one row of a table as a container,
 * with loading, validation, create, update, save and delete, relations and
 * hooks. The table name defaults to the class name uncamelized (BlogPost:
 * blog_post).
 */
abstract class Model extends \Qon\Arr implements \Serializable
{
    /** @var int */
    public const BELONGS_TO = 1;
    /** @var int */
    public const HAS_ONE = 2;
    /** @var int */
    public const HAS_MANY = 3;

    /** @var mixed */
    protected $di = null;
    /** @var mixed */
    protected $db = null;
    /** @var mixed */
    protected $service = "db";
    /** @var mixed */
    protected $from = null;
    /** @var mixed */
    protected $primary = null;
    /** @var mixed */
    protected $autoincrement = true;
    /** @var mixed */
    protected $filters = null;
    /** @var mixed */
    protected $fields = null;
    /** @var mixed */
    protected $validation = null;
    /** @var mixed */
    protected $relations = null;
    /** @var mixed */
    protected $labels = null;
    /** @var mixed */
    protected $rules = null;
    /** @var mixed */
    protected $messages = null;
    /** @var mixed */
    protected $isLoaded = null;

    /**
     * The container.
     *
     * @return mixed the container as stored
     */
    public function getDi() {}

    /**
     * The database service.
     *
     * @return mixed the database service as stored
     */
    public function getDb() {}

    /**
     * Sets the table name.
     *
     * @param mixed $from the table name
     * @return mixed the model
     */
    public function setFrom($from) {}

    /**
     * Sets the primary key.
     *
     * @param mixed $primary a field name, or a list for a composite key
     * @return mixed the model
     */
    public function setPrimary($primary) {}

    /**
     * The primary key.
     *
     * @return mixed the primary key as stored
     */
    public function getPrimary() {}

    /**
     * Sets the auto-increment flag.
     *
     * @param mixed $autoincrement whether the database generates the key
     * @return mixed the model
     */
    public function setAutoincrement($autoincrement) {}

    /**
     * Sets the sanitisers of the fields.
     *
     * @param mixed $filters field => sanitiser names
     * @return mixed the model
     */
    public function setFilters($filters) {}

    /**
     * The sanitisers of the fields.
     *
     * @return mixed the sanitisers of the fields as stored
     */
    public function getFilters() {}

    /**
     * Sets the declared fields.
     *
     * @param mixed $fields the list of field names
     * @return mixed the model
     */
    public function setFields($fields) {}

    /**
     * The declared fields.
     *
     * @return mixed the declared fields as stored
     */
    public function getFields() {}

    /**
     * Sets the validation rules.
     *
     * @param mixed $validation field => rules
     * @return mixed the model
     */
    public function setValidation($validation) {}

    /**
     * The validation rules.
     *
     * @return mixed the validation rules as stored
     */
    public function getValidation() {}

    /**
     * The relations.
     *
     * @return mixed the relations as stored
     */
    public function getRelations() {}

    /**
     * Sets the field labels of validation messages.
     *
     * @param mixed $labels field => label
     * @return mixed the model
     */
    public function setLabels($labels) {}

    /**
     * The validation messages.
     *
     * @return mixed the validation messages as stored
     */
    public function getMessages() {}

    /**
     * Sets the validation messages.
     *
     * @param mixed $messages the messages
     * @return mixed the model
     */
    public function setMessages($messages) {}

    /**
     * Makes a model: every declared field is present, the given values over
     * them; a filter loads the row at once.
     *
     * @param mixed $filters a filter to load the model with, or null
     * @param array $data field => value
     * @param array $options the query options of the load
     */
    public function __construct($filters = null, array $data = [], array $options = []) {}

    /**
     * The key value.
     *
     * @return mixed the value, or field => value for a composite key
     */
    public function getId() {}

    /**
     * The database's identifier field name.
     *
     * @return string the name
     */
    public function getIdKey(): string {}

    /**
     * A date field as the database service gives it.
     *
     * @param mixed $key the field
     * @param mixed $model whether the model's form is wanted
     * @return mixed the date
     */
    public function getDateTime($key, $model = false) {}

    /**
     * Fills the model from the first matching row.
     *
     * @param mixed $filters the filter: field => value (or operator =>
     *   value), an identifier, or a filter text
     * @param array $options the query options
     * @return mixed the model, or false
     */
    public function loadOne($filters, array $options = []) {}

    /**
     * Every matching row as a new model.
     *
     * @param mixed $filters the filter: field => value (or operator =>
     *   value), an identifier, or a filter text
     * @param array $options the query options
     * @return mixed a Qon\Arr of models
     */
    public function load($filters, array $options = []) {}

    /**
     * The first matching row as a new model.
     *
     * @param mixed $filters the filter, or null for any row
     * @param array $options the query options
     * @return mixed the model, or false
     */
    public static function findOne($filters = null, array $options = []) {}

    /**
     * Every matching row as a new model.
     *
     * @param mixed $filters the filter, or null for every row
     * @param array $options the query options
     * @return mixed a Qon\Arr of models
     */
    public static function find($filters = null, array $options = []) {}

    /**
     * The values that create() and update() write.
     *
     * @param mixed $fields values (field => value), or a list of field
     *   names
     * @param bool $primary whether the key is written too
     * @return mixed field => value
     */
    protected function fields($fields = [], bool $primary = true) {}

    /**
     * Validates and inserts the model; an auto-increment key is left out and
     * the generated one stored.
     *
     * @param mixed $fields values (field => value), or a list of field
     *   names
     * @param \Qon\Validation|null $extra more validation to run, or null
     * @return mixed the driver's result, or null when validation failed
     *   (see getMessages())
     */
    public function create($fields = [], ?\Qon\Validation $extra = null) {}

    /**
     * Validates and updates the model's row.
     *
     * @param mixed $fields values (field => value), or a list of field
     *   names
     * @param \Qon\Validation|null $extra more validation to run, or null
     * @return mixed the driver's result, or null when validation failed
     */
    public function update($fields = [], ?\Qon\Validation $extra = null) {}

    /**
     * update() when the row exists, create() otherwise.
     *
     * @param mixed $fields values (field => value), or a list of field
     *   names
     * @param \Qon\Validation|null $extra more validation to run, or null
     * @return mixed what update() or create() returns
     */
    public function save($fields = [], ?\Qon\Validation $extra = null) {}

    /**
     * Deletes matching rows, by default the model's own.
     *
     * @param mixed $filters the filter; empty uses the key
     * @return mixed the driver's result
     */
    public function delete($filters = []) {}

    /**
     * Whether matching rows exist, by default the model's own.
     *
     * @param mixed $filters the filter; empty uses the key
     * @return mixed the model, the result of loadOne(), or false
     */
    public function exists($filters = []) {}

    /**
     * Whether the model was loaded from the database.
     *
     * @return mixed
     */
    public function loaded() {}

    /**
     * The database error of the last statement.
     *
     * @return mixed what the driver's getError() returns
     */
    public function getError() {}

    /**
     * Declares a relation to one model this row refers to.
     *
     * @param string $field the field of this model
     * @param string $referenceModel the class of the other model
     * @param string $referencedField its field
     * @param array $options options ("alias", ...)
     * @return mixed the model
     */
    public function belongsTo(string $field, string $referenceModel, string $referencedField, array $options = []) {}

    /**
     * Declares a relation to one model that refers to this row.
     *
     * @param string $field the field of this model
     * @param string $referenceModel the class of the other model
     * @param string $referencedField its field
     * @param array $options options ("alias", ...)
     * @return mixed the model
     */
    public function hasOne(string $field, string $referenceModel, string $referencedField, array $options = []) {}

    /**
     * Declares a relation to the models that refer to this row.
     *
     * @param string $field the field of this model
     * @param string $referenceModel the class of the other model
     * @param string $referencedField its field
     * @param array $options options ("alias", ...)
     * @return mixed the model
     */
    public function hasMany(string $field, string $referenceModel, string $referencedField, array $options = []) {}

    /**
     * The models of a relation.
     *
     * @param string $alias the relation's alias
     * @param array $filters more filters
     * @param array $options the query options
     * @return mixed a model or false, a Qon\Arr of models, or null for an
     *   unknown alias
     */
    public function getRelated(string $alias, array $filters = [], array $options = []) {}

    /**
     * Validation rules.
     *
     * @param mixed $fields a field, a list of fields, or null for all
     * @return mixed the rules, or null
     */
    public function getRules($fields = null) {}

    /**
     * Sets validation rules.
     *
     * @param array $rules field => rules
     * @param bool $merge whether to keep the rules set before
     * @return mixed the model
     */
    public function setRules(array $rules = [], bool $merge = true) {}

    /**
     * The model as text.
     *
     * @return mixed the serialised text
     */
    public function serialize() {}

    /**
     * Restores the model from serialize()'s text.
     *
     * @param mixed $serialized the text
     * @return mixed the model
     */
    public function unserialize($serialized) {}

    /**
     * The model's data for serialize().
     *
     * @return array the data
     */
    public function __serialize(): array {}

    /**
     * Restores the model's data in unserialize().
     *
     * @param array $data the data
     * @return void nothing
     */
    public function __unserialize(array $data): void {}

    /**
     * A relation by its alias: getAlias() calls getRelated("Alias", ...).
     *
     * @param string $method the method name
     * @param mixed $arguments filters and options
     * @return mixed what getRelated() returns
     * @throws \Qon\Exception "The method '%s' doesn't exist" for any other
     *   name
     */
    public function __call(string $method, $arguments = null) {}
}
