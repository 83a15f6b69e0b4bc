library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_pkg.all;
package utils is
  function clamp generic (type t; function "<"(a, b : t) return boolean is <>)
    parameter (x, lo, hi : t) return t;
  function fact generic (type t; function "*"(a, b : t) return t is <>; function from_int(i : integer) return t is <>)
    parameter (n : natural) return t;
end package;
package body utils is
  function clamp generic (type t; function "<"(a, b : t) return boolean is <>)
    parameter (x, lo, hi : t) return t is
  begin
    if x < lo then return lo; elsif hi < x then return hi; end if;
    return x;
  end function;
  function fact generic (type t; function "*"(a, b : t) return t is <>; function from_int(i : integer) return t is <>)
    parameter (n : natural) return t is
  begin
    if n <= 1 then
      return from_int(1);
    end if;
    return from_int(n) * fact(n - 1);
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
entity delay_line is
  generic (type t; depth : positive; init : t);
  port (clk : in std_logic; d : in t; q : out t);
end entity;
architecture rtl of delay_line is
  type pipe_t is array (1 to depth) of t;
  signal pipe : pipe_t := (others => init);
begin
  process (clk)
  begin
    if rising_edge(clk) then
      pipe <= d & pipe(1 to depth - 1);
    end if;
  end process;
  q <= pipe(depth);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_pkg.all;
use ieee.float_pkg.all;
entity tb is end entity;
architecture sim of tb is
  component delay_line is
    generic (type t; depth : positive; init : t);
    port (clk : in std_logic; d : in t; q : out t);
  end component;
  subtype q8 is sfixed(3 downto -4);
  function from_int(i : integer) return real is begin return real(i); end function;
  function from_int(i : integer) return integer is begin return i; end function;
  function clamp_q is new work.utils.clamp generic map (t => q8);
  function clamp_i is new work.utils.clamp generic map (t => integer);
  function fact_r is new work.utils.fact generic map (t => real);
  function fact_i is new work.utils.fact generic map (t => integer);
  signal clk : std_logic := '0';
  signal dq, qq : q8 := (others => '0');
  signal df, qf : float32 := (others => '0');
  signal n : natural := 0;
begin
  clk <= not clk after 5 ns when n < 8;
  d1 : delay_line generic map (t => q8, depth => 3, init => to_sfixed(-1, 3, -4)) port map (clk, dq, qq);
  d2 : component delay_line generic map (t => float32, depth => 2, init => to_float(0.5, 8, 23))
    port map (clk => clk, d => df, q => qf);
  process (clk)
  begin
    if rising_edge(clk) then
      n <= n + 1;
      dq <= clamp_q(to_sfixed(real(n) * 1.75 - 3.0, 3, -4), to_sfixed(-2, 3, -4), to_sfixed(4.5, 3, -4));
      df <= to_float(real(n) * 0.25, df);
    end if;
    if falling_edge(clk) then
      report "n=" & integer'image(n) & " qq=" & to_string(qq) & " qf=" & to_string(to_real(qf), "%.2f");
    end if;
  end process;
  process
  begin
    report "fact " & real'image(fact_r(10)) & " " & integer'image(fact_i(7)) & " clamp " &
           integer'image(clamp_i(12, 0, 10)) & " " & integer'image(clamp_i(-3, 0, 10));
    wait;
  end process;
end architecture;
