library ieee;
use ieee.std_logic_1164.all;
use work.fixed_trunc_pkg.all;
use work.coef_pkg.all;

-- Direct-form FIR: a full-precision accumulator, the output truncated to the input's format.
entity fir_sfixed is
  generic (COEFS : real_vector; IN_HIGH : integer := 0; IN_LOW : integer := -11);
  port (
    clk, rst : in std_logic;
    x_valid  : in std_logic;
    x        : in sfixed(IN_HIGH downto IN_LOW);
    y_valid  : out std_logic;
    y        : out sfixed(IN_HIGH downto IN_LOW));
end entity;

architecture rtl of fir_sfixed is
  constant C : coef_array(0 to COEFS'length - 1) := to_coefs(COEFS);
  constant ACC_HIGH : integer := IN_HIGH + coef_t'high + 5;
  constant ACC_LOW : integer := IN_LOW + coef_t'low;
  subtype acc_t is sfixed(ACC_HIGH downto ACC_LOW);
  type taps_t is array (C'range) of sfixed(IN_HIGH downto IN_LOW);
  signal taps : taps_t := (others => (others => '0'));
begin
  process (clk)
    variable acc : acc_t;
    variable t : taps_t;
  begin
    if rising_edge(clk) then
      y_valid <= '0';
      if rst = '1' then
        taps <= (others => (others => '0'));
      elsif x_valid = '1' then
        t := x & taps(0 to taps'high - 1);
        acc := (others => '0');
        for i in C'range loop
          acc := resize(acc + t(i) * C(i), ACC_HIGH, ACC_LOW);
        end loop;
        taps <= t;
        y <= resize(acc, IN_HIGH, IN_LOW);
        y_valid <= '1';
      end if;
    end if;
  end process;
end architecture;
