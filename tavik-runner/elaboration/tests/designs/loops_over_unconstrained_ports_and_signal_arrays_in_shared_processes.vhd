-- Clocked processes shared by instances whose unconstrained ports differ in width and direction, walking
-- the port vectors and arrays of signals with a loop index on every edge.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity scanner is
  port (
    clk : in std_logic;
    d : in std_logic_vector;
    ones : out natural;
    first : out integer);
end entity;

architecture rtl of scanner is
begin
  process (clk)
    variable n : natural;
    variable f : integer;
  begin
    if rising_edge(clk) then
      n := 0;
      f := -1;
      for i in d'range loop
        if d(i) = '1' then
          n := n + 1;
          if f = -1 then
            f := i;
          end if;
        end if;
      end loop;
      ones <= n;
      first <= f;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  constant N : natural := 6;
  type byte_array is array (0 to N - 1) of unsigned(7 downto 0);
  signal clk : std_logic := '0';
  signal done : boolean := false;
  signal narrow : std_logic_vector(7 downto 0) := x"01";
  signal wide : std_logic_vector(3 to 14) := (others => '0');
  signal ones_n, ones_w : natural;
  signal first_n, first_w : integer;
  signal req, ack : std_logic_vector(0 to N - 1) := (others => '0');
  signal count : byte_array := (others => (others => '0'));
begin
  clk <= not clk after 5 ns when not done;
  u_narrow : entity work.scanner port map (clk => clk, d => narrow, ones => ones_n, first => first_n);
  u_wide : entity work.scanner port map (clk => clk, d => wide, ones => ones_w, first => first_w);

  stimulus : process (clk)
  begin
    if rising_edge(clk) then
      narrow <= narrow(6 downto 0) & (narrow(7) xor narrow(3));
      wide <= wide(4 to 14) & not wide(9);
      for k in 0 to N - 1 loop
        req(k) <= narrow(k) xor wide(k + 3);
      end loop;
    end if;
  end process;

  arbiter : process (clk)
  begin
    if rising_edge(clk) then
      for k in 0 to N - 1 loop
        if req(k) = '1' and ack(k) = '0' then
          ack(k) <= '1';
          count(k) <= count(k) + k + 1;
        elsif req(k) = '0' then
          ack(k) <= '0';
        end if;
      end loop;
    end if;
  end process;

  check : process
    variable total : natural;
  begin
    for c in 1 to 40 loop
      wait until rising_edge(clk);
      if c mod 10 = 0 then
        report "cycle " & integer'image(c) & " narrow " & integer'image(ones_n) & "@" & integer'image(first_n)
          & " wide " & integer'image(ones_w) & "@" & integer'image(first_w);
      end if;
    end loop;
    total := 0;
    for k in 0 to N - 1 loop
      total := total + to_integer(count(k));
    end loop;
    report "arbitrated " & integer'image(total) & " last " & to_hstring(count(N - 1));
    done <= true;
    wait;
  end process;
end architecture;
