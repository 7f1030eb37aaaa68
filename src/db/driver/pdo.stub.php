<?php

/**
 * @generate-class-entries
 * @generate-legacy-arginfo 80000
 */

namespace Qon\Db\Driver;

/**
 * The SQL driver, through PDO: statements built from the filter language with
 * bound values.
 */
class Pdo implements \Qon\Db\DbInterface
{
    /** @var mixed */
    protected $id = "id";
    /** @var mixed */
    protected $type = "SQL";
    /** @var mixed */
    protected $error = null;
    /** @var mixed */
    protected $client = null;
    /** @var mixed */
    protected $driverName = null;
    /** @var mixed */
    protected $identifier = "\"%s\"";

    /**
     * The identifier field name.
     *
     * @return mixed the identifier field name as stored
     */
    public function getId() {}

    /**
     * The driver type.
     *
     * @return mixed the driver type as stored
     */
    public function getType() {}

    /**
     * The client object.
     *
     * @return mixed the client object as stored
     */
    public function getClient() {}

    /**
     * The PDO driver name, such as "sqlite" or "mysql".
     *
     * @return mixed the PDO driver name, such as "sqlite" or "mysql" as
     *   stored
     */
    public function getDriverName() {}

    /**
     * Connects through PDO.
     *
     * @param string $dsn the PDO DSN
     * @param string|null $user the user
     * @param string|null $password the password
     * @param array $options PDO options
     * @throws \PDOException when it cannot connect
     */
    public function __construct(string $dsn, ?string $user = null, ?string $password = null, array $options = []) {}

    /**
     * An identifier value as the database stores it.
     *
     * @param mixed $id the value
     * @return mixed the value
     */
    public function getIdValue($id) {}

    /**
     * A date as the database stores it, or as a model holds it.
     *
     * @param mixed $value the date (null for now)
     * @param mixed $model whether the model's form is wanted
     * @return mixed the date
     */
    public function getDateTime($value = null, $model = false) {}

    /**
     * The first matching row.
     *
     * @param string $from the table or collection (null as "")
     * @param mixed $filters the filter: field => value (or operator =>
     *   value), an identifier, or a filter text
     * @param array $options the query options ("order", "limit", "skip",
     *   "group", ...)
     * @param array $fields the fields to read
     * @return mixed a Qon\Arr holding the row, or false
     */
    public function findOne(string $from, $filters = [], array $options = [], array $fields = []) {}

    /**
     * All matching rows.
     *
     * @param string $from the table or collection (null as "")
     * @param mixed $filters the filter: field => value (or operator =>
     *   value), an identifier, or a filter text
     * @param array $options the query options
     * @param array $fields the fields to read
     * @return mixed a Qon\Arr holding the list of rows
     */
    public function find(string $from, $filters = [], array $options = [], array $fields = []) {}

    /**
     * The number of matching rows.
     *
     * @param string $from the table or collection (null as "")
     * @param mixed $filters the filter: field => value (or operator =>
     *   value), an identifier, or a filter text
     * @return int the count
     */
    public function count(string $from, $filters = []): int {}

    /**
     * The condition and the values of a filter.
     *
     * @param mixed $filters the filter: field => value (or operator =>
     *   value), an identifier, or a filter text
     * @param array $values the values bound so far
     * @param array $options the query options
     * @return mixed [condition, values]
     * @throws \Qon\Exception for a filter it cannot read
     */
    protected function where($filters = [], array $values = [], array $options = []) {}

    /**
     * Runs a query.
     *
     * @param string $from the table or collection (null as "")
     * @param mixed $filters the filter: field => value (or operator =>
     *   value), an identifier, or a filter text
     * @param array $options the query options
     * @param array $fields the fields to read
     * @return mixed the executed statement
     */
    public function select(string $from, $filters = [], array $options = [], array $fields = []) {}

    /**
     * Writes one row.
     *
     * @param string $from the table or collection (null as "")
     * @param array $fields field => value
     * @return mixed true on success, false on failure (see getError())
     */
    public function insert(string $from, array $fields = []) {}

    /**
     * Sets fields on every matching row.
     *
     * @param string $from the table or collection (null as "")
     * @param mixed $filters the filter: field => value (or operator =>
     *   value), an identifier, or a filter text
     * @param array $fields field => value
     * @return mixed true on success, false on failure
     */
    public function update(string $from, $filters = [], array $fields = []) {}

    /**
     * Removes every matching row.
     *
     * @param string $from the table or collection (null as "")
     * @param mixed $filters the filter: field => value (or operator =>
     *   value), an identifier, or a filter text
     * @return mixed true on success, false on failure
     */
    public function delete(string $from, $filters = []) {}

    /**
     * Runs a statement with bound values.
     *
     * @param string $sql the statement (null as "")
     * @param array $values the values of its placeholders
     * @param mixed $obj unused
     * @return mixed the statement, or false on failure
     */
    public function query(string $sql, array $values = [], $obj = null) {}

    /**
     * The identifier the last insert generated.
     *
     * @return mixed the identifier
     */
    public function getLastInsertId() {}

    /**
     * The error of the last failed statement.
     *
     * @return mixed the error information, or null
     */
    public function getError() {}
}
