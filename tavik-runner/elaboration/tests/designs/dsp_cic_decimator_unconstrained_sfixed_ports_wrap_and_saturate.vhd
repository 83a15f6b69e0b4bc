library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.fixed_pkg.all;
use ieee.fixed_float_types.all;

entity cic_decimator is
  generic (stages : positive := 3; rate : positive := 8; in_frac : natural := 7;
           scale : real := 1.0 / 512.0);
  port (clk, rst : in std_logic;
        x : in sfixed;
        y : out sfixed;
        valid : out std_logic);
end entity;

architecture rtl of cic_decimator is
  constant growth : natural := 9;  -- stages * log2(rate)
  subtype acc_t is sfixed(x'high + growth downto x'low);
  type acc_arr is array (1 to stages) of acc_t;
  signal integ, comb_d : acc_arr := (others => (others => '0'));
  signal count : natural range 0 to rate - 1 := 0;
begin
  process (clk)
    variable v : acc_t;
    variable c : acc_arr;
  begin
    if rising_edge(clk) then
      valid <= '0';
      if rst = '1' then
        integ <= (others => (others => '0'));
        comb_d <= (others => (others => '0'));
        count <= 0;
      else
        v := resize(x, v);
        for i in 1 to stages loop
          v := resize(integ(i) + v, v'high, v'low, fixed_wrap, fixed_truncate);
          integ(i) <= v;
        end loop;
        if count = rate - 1 then
          count <= 0;
          v := integ(stages);
          for i in 1 to stages loop
            c(i) := resize(v - comb_d(i), v'high, v'low, fixed_wrap, fixed_truncate);
            comb_d(i) <= v;
            v := c(i);
          end loop;
          y <= resize(v * to_sfixed(scale, 0, -12), y'high, y'low, fixed_saturate, fixed_round);
          valid <= '1';
        else
          count <= count + 1;
        end if;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.fixed_pkg.all;
use ieee.fixed_float_types.all;
use ieee.math_real.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk, rst : std_logic := '1';
  signal x : sfixed(0 downto -7) := (others => '0');
  signal y : sfixed(1 downto -10);
  signal valid : std_logic;
  signal done : boolean := false;
  signal outputs : natural := 0;
begin
  clk <= not clk after 5 ns when not done else '0';
  dut : entity work.cic_decimator generic map (stages => 3, rate => 8)
    port map (clk => clk, rst => rst, x => x, y => y, valid => valid);

  stim : process
    variable s1, s2 : positive := 7;
    variable r : real;
  begin
    wait until rising_edge(clk);
    rst <= '0';
    for i in 0 to 199 loop
      uniform(s1, s2, r);
      -- a slow tone plus a little noise
      x <= to_sfixed(0.6 * sin(MATH_2_PI * real(i) / 64.0) + 0.05 * (r - 0.5), x'high, x'low,
                     fixed_saturate, fixed_round);
      wait until rising_edge(clk);
    end loop;
    done <= true;
    wait;
  end process;

  check : process (clk)
    variable ymax, ymin : sfixed(1 downto -10) := (others => '0');
  begin
    if falling_edge(clk) and valid = '1' then
      outputs <= outputs + 1;
      if y > ymax then ymax := y; end if;
      if y < ymin then ymin := y; end if;
      if outputs mod 4 = 0 then
        report "out " & integer'image(outputs) & " " & to_string(y) & " " &
               to_string(to_real(y), "%.4f") & " neg=" & boolean'image(is_negative(y)) &
               " gt_half=" & boolean'image(y > 0.5) & " eq0=" & boolean'image(y = 0);
      end if;
      if outputs = 23 then
        report "range " & to_string(ymin) & " .. " & to_string(ymax) & " max " &
               to_string(maximum(ymin, ymax)) & " min " & to_string(minimum(ymin, ymax)) &
               " std_match " & boolean'image(std_match(ymax, ymax));
      end if;
    end if;
  end process;
end architecture;
