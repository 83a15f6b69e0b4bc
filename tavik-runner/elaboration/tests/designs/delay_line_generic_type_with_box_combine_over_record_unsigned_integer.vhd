library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity delay_line is
  generic (type T; DEPTH : natural; RESET_VALUE : T;
           function combine(a, b : T) return T is <>);
  port (clk : in std_logic; d : in T; q : out T; folded : out T);
end entity;

architecture rtl of delay_line is
  type pipe_t is array (0 to DEPTH) of T;
  signal pipe : pipe_t := (others => RESET_VALUE);
begin
  pipe(0) <= d;
  process (clk)
    variable f : T;
  begin
    if rising_edge(clk) then
      pipe(1 to DEPTH) <= pipe(0 to DEPTH - 1);
      f := RESET_VALUE;
      for i in 1 to DEPTH loop
        f := combine(f, pipe(i));
      end loop;
      folded <= f;
    end if;
  end process;
  q <= pipe(DEPTH);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

entity tb is
end entity;

architecture sim of tb is
  type sample_t is record
    re, im : signed(11 downto 0);
  end record;
  function combine(a, b : sample_t) return sample_t is
  begin
    return (a.re + b.re, a.im + b.im);
  end function;
  function combine(a, b : unsigned) return unsigned is
  begin
    return a xor b;
  end function;
  function combine(a, b : integer) return integer is
  begin
    return maximum(a, b);
  end function;
  signal clk : std_logic := '0';
  signal ds, qs, fs : sample_t := (others => (others => '0'));
  signal du, qu, fu : unsigned(7 downto 0) := (others => '0');
  signal di, qi, fi : integer := 0;
  signal stop : boolean := false;
begin
  clk <= not clk after 5 ns when not stop;
  u_s : entity work.delay_line generic map (T => sample_t, DEPTH => 4, RESET_VALUE => (others => (others => '0')))
    port map (clk, ds, qs, fs);
  u_u : entity work.delay_line generic map (T => unsigned(7 downto 0), DEPTH => 3, RESET_VALUE => x"00")
    port map (clk, du, qu, fu);
  u_i : entity work.delay_line generic map (T => integer, DEPTH => 5, RESET_VALUE => integer'low)
    port map (clk, di, qi, fi);
  process
    variable l : line;
  begin
    for n in 1 to 10 loop
      ds <= (to_signed(n * 10, 12), to_signed(-n, 12));
      du <= to_unsigned(n * 37 mod 256, 8);
      di <= (n * 7919) mod 61 - 30;
      wait until rising_edge(clk);
      wait for 1 ns;
      write(l, integer'image(n) & ": q=(" & integer'image(to_integer(qs.re)) & "," & integer'image(to_integer(qs.im)) & ") sum=("
        & integer'image(to_integer(fs.re)) & "," & integer'image(to_integer(fs.im)) & ") " & to_hstring(qu) & " x" & to_hstring(fu)
        & " " & integer'image(qi) & " max " & integer'image(fi));
      writeline(output, l);
    end loop;
    stop <= true;
    wait;
  end process;
end architecture;
