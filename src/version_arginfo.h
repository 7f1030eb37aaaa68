/* This is a generated file, edit the .stub.php file instead.
 * Stub hash: 66956dcb39db4550dd59cb0ccc291151a328fada */

ZEND_BEGIN_ARG_INFO_EX(arginfo_class_Qon_Version_current, 0, 0, 0)
ZEND_END_ARG_INFO()

#define arginfo_class_Qon_Version_get arginfo_class_Qon_Version_current

#define arginfo_class_Qon_Version_id arginfo_class_Qon_Version_current


ZEND_METHOD(Qon_Version, current);
/* Shares the argument info of current, as id does, since none of the three takes an argument. */
ZEND_METHOD(Qon_Version, get);
ZEND_METHOD(Qon_Version, id);


/* The static flag lets PHP code call these without an object, as in Version::get(). The C
   functions accordingly work from the class constants and use no object state. */
static const zend_function_entry class_Qon_Version_methods[] = {
	ZEND_ME(Qon_Version, current, arginfo_class_Qon_Version_current, ZEND_ACC_PUBLIC|ZEND_ACC_STATIC)
	ZEND_ME(Qon_Version, get, arginfo_class_Qon_Version_get, ZEND_ACC_PUBLIC|ZEND_ACC_STATIC)
	ZEND_ME(Qon_Version, id, arginfo_class_Qon_Version_id, ZEND_ACC_PUBLIC|ZEND_ACC_STATIC)
	ZEND_FE_END
};

/* Must have run, and its result been stored as the Version class entry, before the methods are
   called, because they read their numbers from the constants declared here. */
static zend_class_entry *register_class_Qon_Version(void)
{
	zend_class_entry ce, *class_entry;

	INIT_NS_CLASS_ENTRY(ce, "Qon", "Version", class_Qon_Version_methods);
	/* No parent and no abstract or final flag: the class is an ordinary one that PHP code may
	   extend. */
	class_entry = zend_register_internal_class_ex(&ce, NULL);

	/* The stage names run upwards from DEV at 0 to STABLE at 4. The order matters for the id: with
	   equal major, minor and patch, a later stage gives a larger number, as 1080030 for RC against
	   1080040 for STABLE, both with build 0. */
	zval const_DEV_value;
	ZVAL_LONG(&const_DEV_value, 0);
	/* Interned and persistent, so the name can be shared and stays valid for as long as the class
	   does. */
	zend_string *const_DEV_name = zend_string_init_interned("DEV", sizeof("DEV") - 1, 1);
	zend_declare_class_constant_ex(class_entry, const_DEV_name, &const_DEV_value, ZEND_ACC_PUBLIC, NULL);
	zend_string_release(const_DEV_name);

	zval const_ALPHA_value;
	ZVAL_LONG(&const_ALPHA_value, 1);
	zend_string *const_ALPHA_name = zend_string_init_interned("ALPHA", sizeof("ALPHA") - 1, 1);
	zend_declare_class_constant_ex(class_entry, const_ALPHA_name, &const_ALPHA_value, ZEND_ACC_PUBLIC, NULL);
	zend_string_release(const_ALPHA_name);

	zval const_BETA_value;
	ZVAL_LONG(&const_BETA_value, 2);
	zend_string *const_BETA_name = zend_string_init_interned("BETA", sizeof("BETA") - 1, 1);
	zend_declare_class_constant_ex(class_entry, const_BETA_name, &const_BETA_value, ZEND_ACC_PUBLIC, NULL);
	zend_string_release(const_BETA_name);

	zval const_RC_value;
	ZVAL_LONG(&const_RC_value, 3);
	zend_string *const_RC_name = zend_string_init_interned("RC", sizeof("RC") - 1, 1);
	zend_declare_class_constant_ex(class_entry, const_RC_name, &const_RC_value, ZEND_ACC_PUBLIC, NULL);
	zend_string_release(const_RC_name);

	/* The highest stage. One digit is enough for it, and the id relies on that, as it prints the
	   stage without padding. */
	zval const_STABLE_value;
	ZVAL_LONG(&const_STABLE_value, 4);
	zend_string *const_STABLE_name = zend_string_init_interned("STABLE", sizeof("STABLE") - 1, 1);
	zend_declare_class_constant_ex(class_entry, const_STABLE_name, &const_STABLE_value, ZEND_ACC_PUBLIC, NULL);
	zend_string_release(const_STABLE_name);

	/* Comes first in the id without padding, so it needs no fixed width. */
	zval const_MAJOR_value;
	ZVAL_LONG(&const_MAJOR_value, 1);
	zend_string *const_MAJOR_name = zend_string_init_interned("MAJOR", sizeof("MAJOR") - 1, 1);
	zend_declare_class_constant_ex(class_entry, const_MAJOR_name, &const_MAJOR_value, ZEND_ACC_PUBLIC, NULL);
	zend_string_release(const_MAJOR_name);

	/* Printed as "8" in the version text but as "08" in the id. */
	zval const_MINOR_value;
	ZVAL_LONG(&const_MINOR_value, 8);
	zend_string *const_MINOR_name = zend_string_init_interned("MINOR", sizeof("MINOR") - 1, 1);
	zend_declare_class_constant_ex(class_entry, const_MINOR_name, &const_MINOR_value, ZEND_ACC_PUBLIC, NULL);
	zend_string_release(const_MINOR_name);

	/* Becomes "00" in the id, which keeps the digits of MINOR in place even when the patch number
	   is zero. */
	zval const_PATCH_value;
	ZVAL_LONG(&const_PATCH_value, 0);
	zend_string *const_PATCH_name = zend_string_init_interned("PATCH", sizeof("PATCH") - 1, 1);
	zend_declare_class_constant_ex(class_entry, const_PATCH_name, &const_PATCH_value, ZEND_ACC_PUBLIC, NULL);
	zend_string_release(const_PATCH_name);

	/* The value 4 equals STABLE but is written as a number of its own, so renumbering the stages
	   means changing this one too. */
	zval const_STAGE_value;
	ZVAL_LONG(&const_STAGE_value, 4);
	zend_string *const_STAGE_name = zend_string_init_interned("STAGE", sizeof("STAGE") - 1, 1);
	zend_declare_class_constant_ex(class_entry, const_STAGE_name, &const_STAGE_value, ZEND_ACC_PUBLIC, NULL);
	zend_string_release(const_STAGE_name);

	/* Forms the end of the id. A build of 10 or more would add a digit and make the id longer than
	   those of single-digit builds. */
	zval const_BUILD_value;
	ZVAL_LONG(&const_BUILD_value, 0);
	zend_string *const_BUILD_name = zend_string_init_interned("BUILD", sizeof("BUILD") - 1, 1);
	zend_declare_class_constant_ex(class_entry, const_BUILD_name, &const_BUILD_value, ZEND_ACC_PUBLIC, NULL);
	zend_string_release(const_BUILD_name);

	return class_entry;
}
