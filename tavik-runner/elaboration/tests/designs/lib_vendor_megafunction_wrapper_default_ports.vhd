LIBRARY ieee;
USE ieee.std_logic_1164.all;

LIBRARY vendor_mf;
USE vendor_mf.vendor_mf_components.all;

ENTITY ram2port IS
  PORT (
    clock     : IN STD_LOGIC := '1';
    data      : IN STD_LOGIC_VECTOR (7 DOWNTO 0);
    rdaddress : IN STD_LOGIC_VECTOR (3 DOWNTO 0);
    wraddress : IN STD_LOGIC_VECTOR (3 DOWNTO 0);
    wren      : IN STD_LOGIC := '0';
    q         : OUT STD_LOGIC_VECTOR (7 DOWNTO 0)
  );
END ram2port;

ARCHITECTURE SYN OF ram2port IS
  SIGNAL sub_wire0 : STD_LOGIC_VECTOR (7 DOWNTO 0);
BEGIN
  q <= sub_wire0(7 DOWNTO 0);

  dpram_macro_component : dpram_macro
  GENERIC MAP (
    intended_device_family => "family_a",
    lpm_type => "dpram_macro",
    numwords_a => 16,
    operation_mode => "DUAL_PORT",
    outdata_reg_b => "CLOCK1",
    power_up_uninitialized => "FALSE",
    widthad_a => 4,
    widthad_b => 4,
    width_a => 8,
    width_b => 8
  )
  PORT MAP (
    address_a => wraddress,
    clock0 => clock,
    data_a => data,
    wren_a => wren,
    address_b => rdaddress,
    clock1 => clock,
    q_b => sub_wire0
  );
END SYN;

LIBRARY ieee;
USE ieee.std_logic_1164.all;
USE ieee.numeric_std.all;
ENTITY tb IS
END tb;
ARCHITECTURE sim OF tb IS
  SIGNAL clk : STD_LOGIC := '0';
  SIGNAL data, q : STD_LOGIC_VECTOR(7 DOWNTO 0);
  SIGNAL ra, wa : STD_LOGIC_VECTOR(3 DOWNTO 0) := (OTHERS => '0');
  SIGNAL we : STD_LOGIC := '0';
  SIGNAL done : BOOLEAN := FALSE;
BEGIN
  clk <= NOT clk AFTER 5 NS WHEN NOT done;
  u_ram : ENTITY work.ram2port PORT MAP (clk, data, ra, wa, we, q);
  PROCESS
  BEGIN
    FOR i IN 0 TO 15 LOOP
      WAIT UNTIL RISING_EDGE(clk);
      wa <= STD_LOGIC_VECTOR(TO_UNSIGNED(i, 4));
      data <= STD_LOGIC_VECTOR(TO_UNSIGNED(i * 7 + 3, 8));
      we <= '1';
    END LOOP;
    WAIT UNTIL RISING_EDGE(clk);
    we <= '0';
    FOR i IN 15 DOWNTO 12 LOOP
      ra <= STD_LOGIC_VECTOR(TO_UNSIGNED(i, 4));
      WAIT UNTIL RISING_EDGE(clk);
      WAIT UNTIL RISING_EDGE(clk);
      WAIT UNTIL RISING_EDGE(clk);
      REPORT "mem(" & INTEGER'IMAGE(i) & ") = " & INTEGER'IMAGE(TO_INTEGER(UNSIGNED(q)));
    END LOOP;
    done <= TRUE;
    WAIT;
  END PROCESS;
END sim;
