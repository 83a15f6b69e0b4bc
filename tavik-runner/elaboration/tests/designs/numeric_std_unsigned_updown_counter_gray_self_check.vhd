-- An up/down counter written with numeric_std_unsigned, a Gray converter, and a self-checking bench.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std_unsigned.all;

entity updown is
  generic (W : positive := 4);
  port (clk, rst, up, en : in std_logic; q : out std_logic_vector(W - 1 downto 0);
        gray : out std_logic_vector(W - 1 downto 0); at_max, at_min : out std_logic);
end;
architecture rtl of updown is
begin
  process (clk) begin
    if rising_edge(clk) then
      if rst then q <= (others => '0');
      elsif en then
        q <= q + 1 when up else q - 1;
      end if;
    end if;
  end process;
  gray <= q xor ('0' & q(W - 1 downto 1));
  at_max <= and q;
  at_min <= nor q;
end;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std_unsigned.all;
use std.env.all;
entity tb is end;
architecture sim of tb is
  constant W : positive := 3;
  signal clk, rst, up, en : std_logic := '0';
  signal q, gray : std_logic_vector(W - 1 downto 0);
  signal at_max, at_min : std_logic;
  signal model : natural := 0;
  signal errors : natural := 0;
  function gray_of(n : natural) return std_logic_vector is
    variable v : std_logic_vector(W - 1 downto 0) := to_slv(n, W);
  begin
    return v xor ('0' & v(W - 1 downto 1));
  end;
begin
  clk <= not clk after 5 ns;
  dut : entity work.updown generic map (W) port map (clk, rst, up, en, q, gray, at_max, at_min);

  check : process (clk)
    variable expected : natural;
  begin
    if falling_edge(clk) and rst = '0' then
      if q /= to_slv(model, W) or gray /= gray_of(model) or at_max /= (q ?= "111") then
        report "mismatch q=" & to_string(q) & " model=" & integer'image(model) severity error;
        errors <= errors + 1;
      end if;
    end if;
  end process;

  stim : process
    procedure step(u, e : std_logic) is
    begin
      up <= u; en <= e;
      wait until rising_edge(clk);
      if e = '1' then
        model <= (model + 1) mod 2 ** W when u = '1' else (model - 1) mod 2 ** W;
      end if;
      wait for 1 ns;
      report "q=" & to_string(q) & " gray=" & to_string(gray) & " hex=" & to_hstring(q) & " max=" & to_string(at_max) & " min=" & to_string(at_min);
    end;
  begin
    rst <= '1'; wait until rising_edge(clk); wait for 1 ns; rst <= '0';
    for i in 1 to 9 loop step('1', '1'); end loop;
    step('1', '0');
    for i in 1 to 3 loop step('0', '1'); end loop;
    wait until falling_edge(clk);
    report "errors=" & integer'image(errors) & " q as int " & integer'image(to_integer(q));
    stop(errors);
  end process;
end;
