LIBRARY ieee;
USE ieee.std_logic_1164.all;
USE ieee.numeric_std.all;

ENTITY dpram_macro IS
  GENERIC (
    operation_mode : STRING := "BIDIR_DUAL_PORT";
    width_a : NATURAL := 1;
    widthad_a : NATURAL := 1;
    numwords_a : NATURAL := 0;
    width_b : NATURAL := 1;
    widthad_b : NATURAL := 1;
    outdata_reg_b : STRING := "UNREGISTERED";
    init_file : STRING := "UNUSED";
    intended_device_family : STRING := "unused";
    lpm_type : STRING := "dpram_macro";
    power_up_uninitialized : STRING := "FALSE"
  );
  PORT (
    address_a : IN STD_LOGIC_VECTOR (widthad_a-1 DOWNTO 0);
    address_b : IN STD_LOGIC_VECTOR (widthad_b-1 DOWNTO 0) := (OTHERS => '1');
    clock0 : IN STD_LOGIC := '1';
    clock1 : IN STD_LOGIC := '1';
    data_a : IN STD_LOGIC_VECTOR (width_a-1 DOWNTO 0) := (OTHERS => '1');
    wren_a : IN STD_LOGIC := '0';
    rden_b : IN STD_LOGIC := '1';
    q_a : OUT STD_LOGIC_VECTOR (width_a-1 DOWNTO 0);
    q_b : OUT STD_LOGIC_VECTOR (width_b-1 DOWNTO 0)
  );
END dpram_macro;

ARCHITECTURE behavior OF dpram_macro IS
  TYPE mem_t IS ARRAY (0 TO 2**widthad_a - 1) OF STD_LOGIC_VECTOR(width_a-1 DOWNTO 0);
  SIGNAL mem : mem_t := (OTHERS => (OTHERS => '0'));
  SIGNAL qb_int : STD_LOGIC_VECTOR(width_b-1 DOWNTO 0) := (OTHERS => '0');
BEGIN
  ASSERT operation_mode = "DUAL_PORT" OR operation_mode = "BIDIR_DUAL_PORT"
    REPORT "unsupported mode " & operation_mode SEVERITY FAILURE;
  PROCESS (clock0)
  BEGIN
    IF clock0'EVENT AND clock0 = '1' THEN
      IF wren_a = '1' THEN
        mem(TO_INTEGER(UNSIGNED(address_a))) <= data_a;
      END IF;
      q_a <= mem(TO_INTEGER(UNSIGNED(address_a)));
    END IF;
  END PROCESS;
  PROCESS (clock1)
  BEGIN
    IF RISING_EDGE(clock1) AND rden_b = '1' THEN
      qb_int <= mem(TO_INTEGER(UNSIGNED(address_b)));
    END IF;
  END PROCESS;
  G_REG : IF outdata_reg_b = "CLOCK1" GENERATE
    PROCESS (clock1) BEGIN IF RISING_EDGE(clock1) THEN q_b <= qb_int; END IF; END PROCESS;
  END GENERATE;
  G_UNREG : IF outdata_reg_b /= "CLOCK1" GENERATE
    q_b <= qb_int;
  END GENERATE;
END behavior;

LIBRARY ieee;
USE ieee.std_logic_1164.all;
PACKAGE vendor_mf_components IS
  COMPONENT dpram_macro
    GENERIC (
      operation_mode : STRING := "BIDIR_DUAL_PORT";
      width_a : NATURAL := 1;
      widthad_a : NATURAL := 1;
      numwords_a : NATURAL := 0;
      width_b : NATURAL := 1;
      widthad_b : NATURAL := 1;
      outdata_reg_b : STRING := "UNREGISTERED";
      init_file : STRING := "UNUSED";
      intended_device_family : STRING := "unused";
      lpm_type : STRING := "dpram_macro";
      power_up_uninitialized : STRING := "FALSE"
    );
    PORT (
      address_a : IN STD_LOGIC_VECTOR (widthad_a-1 DOWNTO 0);
      address_b : IN STD_LOGIC_VECTOR (widthad_b-1 DOWNTO 0) := (OTHERS => '1');
      clock0 : IN STD_LOGIC := '1';
      clock1 : IN STD_LOGIC := '1';
      data_a : IN STD_LOGIC_VECTOR (width_a-1 DOWNTO 0) := (OTHERS => '1');
      wren_a : IN STD_LOGIC := '0';
      rden_b : IN STD_LOGIC := '1';
      q_a : OUT STD_LOGIC_VECTOR (width_a-1 DOWNTO 0);
      q_b : OUT STD_LOGIC_VECTOR (width_b-1 DOWNTO 0)
    );
  END COMPONENT;
END vendor_mf_components;
