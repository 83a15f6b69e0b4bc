library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package mat_pkg is
  type sig_array is array (natural range <>) of signed;
  type matrix is array (natural range <>) of sig_array;
  type result_t is record
    valid : std_logic;
    row : sig_array;
    tag : unsigned;
  end record;
  function dot(a, b : sig_array) return signed;
  function sum_all generic (type T; function "+"(l, r : T) return T is <>; function conv(x : signed) return T)
    (v : sig_array; init : T) return T;
end package;

package body mat_pkg is
  function dot(a, b : sig_array) return signed is
    constant W : natural := a(a'low)'length + b(b'low)'length + 4;
    variable acc : signed(W - 1 downto 0) := (others => '0');
  begin
    for i in a'range loop
      acc := acc + a(i) * b(i);
    end loop;
    return acc;
  end function;

  function sum_all generic (type T; function "+"(l, r : T) return T is <>; function conv(x : signed) return T)
    (v : sig_array; init : T) return T is
    variable acc : T := init;
  begin
    for i in v'range loop
      acc := acc + conv(v(i));
    end loop;
    return acc;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.mat_pkg.all;

entity matvec is
  generic (N : positive := 4; W : positive := 8);
  port (clk : in std_logic;
        m : in matrix(0 to N - 1)(0 to N - 1)(W - 1 downto 0);
        v : in sig_array(0 to N - 1)(W - 1 downto 0);
        start : in std_logic;
        res : out result_t(row(0 to N - 1)(2 * W + 3 downto 0), tag(3 downto 0)));
end entity;

architecture rtl of matvec is
  signal count : unsigned(3 downto 0) := (others => '0');
begin
  process (clk)
  begin
    if rising_edge(clk) then
      res.valid <= '0';
      if start = '1' then
        for r in 0 to N - 1 loop
          res.row(r) <= dot(m(r), v);
        end loop;
        res.valid <= '1';
        res.tag <= count;
        count <= count + 1;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;
use work.mat_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  constant N : positive := 4;
  constant W : positive := 8;
  subtype elem is signed(W - 1 downto 0);
  signal clk, start : std_logic := '0';
  signal m : matrix(0 to N - 1)(0 to N - 1)(W - 1 downto 0);
  signal v : sig_array(0 to N - 1)(W - 1 downto 0);
  signal res : result_t(row(0 to N - 1)(2 * W + 3 downto 0), tag(3 downto 0));
  signal stop : boolean := false;
  function to_int(x : signed) return integer is begin return to_integer(x); end function;
  function total is new sum_all generic map (T => integer, conv => to_int);
  function widen(x : signed) return signed is begin return resize(x, 24); end function;
  function total_signed is new sum_all generic map (T => signed(23 downto 0), conv => widen);
begin
  clk <= not clk after 5 ns when not stop;
  dut : entity work.matvec generic map (N, W) port map (clk, m, v, start, res);
  process
    variable l : line;
    variable seed : integer := 7;
    variable exp : integer;
    variable mm : matrix(0 to N - 1)(0 to N - 1)(W - 1 downto 0);
    variable errors : natural := 0;
  begin
    for t in 0 to 5 loop
      for r in 0 to N - 1 loop
        for c in 0 to N - 1 loop
          seed := (seed * 1103 + 12345) mod 65536;
          mm(r)(c) := to_signed(seed mod 256 - 128, W);
        end loop;
      end loop;
      m <= mm;
      v <= (to_signed(t, W), to_signed(-t, W), to_signed(127, W), to_signed(-128, W));
      start <= '1';
      wait until rising_edge(clk);
      start <= '0';
      wait until rising_edge(clk) and res.valid = '1';
      write(l, string'("tag ") & to_hstring(res.tag) & ":");
      for r in 0 to N - 1 loop
        exp := 0;
        for c in 0 to N - 1 loop
          exp := exp + to_integer(mm(r)(c)) * to_integer(v(c));
        end loop;
        write(l, ' ');
        write(l, to_integer(res.row(r)));
        if to_integer(res.row(r)) /= exp then
          errors := errors + 1;
        end if;
      end loop;
      write(l, string'(" total=") & integer'image(total(res.row, 0)) & " " & to_hstring(total_signed(res.row, x"000000")));
      writeline(output, l);
    end loop;
    write(l, string'("lengths ") & integer'image(res.row'length) & " " & integer'image(res.row(0)'length)
      & " " & integer'image(m(0)(0)'left));
    writeline(output, l);
    assert errors = 0 report "matvec errors: " & integer'image(errors) severity failure;
    stop <= true;
    wait;
  end process;
end architecture;
