library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;

entity tb is
  generic (N : natural := 500);
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal a, b : unsigned(15 downto 0) := (others => '0');
  signal op : std_logic_vector(1 downto 0) := "00";
  signal y : unsigned(16 downto 0);
  signal done : boolean := false;
begin
  clk <= not clk after 5 ns when not done;

  dut : process (clk)
  begin
    if rising_edge(clk) then
      case op is
        when "00" => y <= resize(a, 17) + b;
        when "01" => y <= resize(a, 17) - b;
        when "10" => y <= '0' & (a and b);
        when others => y <= '0' & (a xor b);
      end case;
    end if;
  end process;

  stim : process
    variable s1 : positive := 42;
    variable s2 : positive := 7;
    variable r : real;
    variable ra, rb, ro : natural;
    variable hist : integer_vector(0 to 7) := (others => 0);
    variable expected : unsigned(16 downto 0);
    variable errs : natural := 0;
    variable acc : real := 0.0;
  begin
    for i in 0 to N - 1 loop
      uniform(s1, s2, r);
      ra := integer(trunc(r * 65536.0)) mod 65536;
      uniform(s1, s2, r);
      rb := integer(floor(r * 65535.0));
      uniform(s1, s2, r);
      ro := integer(trunc(r * 4.0)) mod 4;
      hist(integer(trunc(r * 8.0)) mod 8) := hist(integer(trunc(r * 8.0)) mod 8) + 1;
      acc := acc + sqrt(r) * 2.0 - r ** 2;
      a <= to_unsigned(ra, 16);
      b <= to_unsigned(rb, 16);
      op <= std_logic_vector(to_unsigned(ro, 2));
      case ro is
        when 0 => expected := to_unsigned(ra, 17) + to_unsigned(rb, 17);
        when 1 => expected := to_unsigned(ra, 17) - to_unsigned(rb, 17);
        when 2 => expected := '0' & (to_unsigned(ra, 16) and to_unsigned(rb, 16));
        when others => expected := '0' & (to_unsigned(ra, 16) xor to_unsigned(rb, 16));
      end case;
      wait until rising_edge(clk);
      wait until falling_edge(clk);
      if y /= expected then
        errs := errs + 1;
      end if;
    end loop;
    for k in hist'range loop
      report "bin " & integer'image(k) & ": " & integer'image(hist(k));
    end loop;
    report "errors " & integer'image(errs) & " acc " & integer'image(integer(acc));
    done <= true;
    wait;
  end process;
end architecture;
