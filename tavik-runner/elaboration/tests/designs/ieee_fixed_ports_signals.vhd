-- fixed_pkg types on signals and ports: an entity whose sfixed ports take their ranges from generics, a
-- resolved sfixed bus, ufixed signals driven through to_slv and back, 'high and 'low of the ports in the
-- architecture, and an accumulator that saturates.
library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_pkg.all;
use ieee.fixed_float_types.all;
entity scaler is
  generic (int_bits : natural := 3; frac_bits : natural := 4);
  port (
    clk : in std_logic;
    x : in sfixed(int_bits - 1 downto -frac_bits);
    gain : in ufixed(1 downto -6);
    y : out sfixed(int_bits - 1 downto -frac_bits);
    total : out sfixed(int_bits + 1 downto -frac_bits));
end entity;
architecture rtl of scaler is
  signal acc : sfixed(total'range) := (others => '0');
begin
  process (clk)
    variable scaled : sfixed(y'range);
  begin
    if rising_edge(clk) then
      scaled := resize(x * to_sfixed(gain), y'high, y'low, fixed_saturate, fixed_round);
      y <= scaled;
      acc <= resize(acc + scaled, acc'high, acc'low, fixed_saturate, fixed_truncate);
    end if;
  end process;
  total <= acc;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_pkg.all;
entity tb is
end entity;
architecture a of tb is
  signal clk : std_logic := '0';
  signal x, y : sfixed(2 downto -4);
  signal total : sfixed(4 downto -4);
  signal gain : ufixed(1 downto -6) := to_ufixed(1.75, 1, -6);
  signal raw : std_logic_vector(7 downto 0);
  signal line_bus : sfixed(2 downto -4);
  signal drive_a : boolean := true;
  signal running : boolean := true;
begin
  clk <= not clk after 5 ns when running;
  dut : entity work.scaler
    generic map (int_bits => 3, frac_bits => 4)
    port map (clk => clk, x => x, gain => gain, y => y, total => total);
  raw <= to_slv(gain);
  line_bus <= to_sfixed(1.5, line_bus) when drive_a else (others => 'Z');
  line_bus <= (others => 'Z') when drive_a else to_sfixed(-0.5, line_bus);

  process
    type real_list is array (natural range <>) of real;
    constant inputs : real_list := (0.5, -1.25, 2.0, 3.9375, -4.0, 1.0);
  begin
    wait for 0 ns;
    report "ports " & integer'image(y'high) & " " & integer'image(y'low) & " " & integer'image(total'high)
      & " " & to_string(raw) & " " & real'image(to_real(to_ufixed(raw, 1, -6)));
    for i in inputs'range loop
      x <= to_sfixed(inputs(i), x);
      wait until rising_edge(clk);
      wait for 1 ns;
      report "y " & to_string(y) & " " & real'image(to_real(y)) & " total " & real'image(to_real(total));
    end loop;
    drive_a <= false;
    wait for 1 ns;
    report "bus " & to_string(line_bus) & " " & real'image(to_real(line_bus));
    running <= false;
    wait;
  end process;
end architecture;
