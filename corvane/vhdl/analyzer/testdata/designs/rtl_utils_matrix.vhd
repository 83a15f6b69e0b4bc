-- A utility library in the style of larger open-source IP collections:
-- if-then-else functions overloaded by type, integer vector helpers, a 2-D
-- std_logic matrix with row access and assignment functions, and a
-- round-robin arbiter and a multiplexer built on them.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package utils_pkg is
  type t_slm is array (natural range <>, natural range <>) of std_logic;
  type t_natvec is array (natural range <>) of natural;
  type t_slvv_8 is array (natural range <>) of std_logic_vector(7 downto 0);

  function ite (cond : boolean; a, b : integer) return integer;
  function ite (cond : boolean; a, b : std_logic) return std_logic;
  function ite (cond : boolean; a, b : std_logic_vector) return std_logic_vector;
  function ite (cond : boolean; a, b : string) return string;

  function imax (a, b : integer) return integer;
  function imax (v : t_natvec) return natural;
  function isum (v : t_natvec) return natural;
  function log2ceil (n : positive) return natural;
  function log2ceilnz (n : positive) return positive;
  function to_sl (b : boolean) return std_logic;
  function to_slv (n : natural; w : positive) return std_logic_vector;

  function get_row (m : t_slm; row : natural) return std_logic_vector;
  procedure assign_row (signal m : out t_slm; constant row : natural; constant v : std_logic_vector);
  function to_slm (v : t_slvv_8) return t_slm;
  function genmask_low (bits, w : natural) return std_logic_vector;
end package;

package body utils_pkg is
  function ite (cond : boolean; a, b : integer) return integer is
  begin
    if cond then return a; else return b; end if;
  end function;

  function ite (cond : boolean; a, b : std_logic) return std_logic is
  begin
    if cond then return a; else return b; end if;
  end function;

  function ite (cond : boolean; a, b : std_logic_vector) return std_logic_vector is
  begin
    if cond then return a; else return b; end if;
  end function;

  function ite (cond : boolean; a, b : string) return string is
  begin
    if cond then return a; else return b; end if;
  end function;

  function imax (a, b : integer) return integer is
  begin
    return ite(a > b, a, b);
  end function;

  function imax (v : t_natvec) return natural is
    variable r : natural := 0;
  begin
    for i in v'range loop
      r := imax(r, v(i));
    end loop;
    return r;
  end function;

  function isum (v : t_natvec) return natural is
    variable r : natural := 0;
  begin
    for i in v'range loop
      r := r + v(i);
    end loop;
    return r;
  end function;

  function log2ceil (n : positive) return natural is
    variable t : natural := n - 1;
    variable r : natural := 0;
  begin
    while t > 0 loop
      t := t / 2;
      r := r + 1;
    end loop;
    return r;
  end function;

  function log2ceilnz (n : positive) return positive is
  begin
    return imax(1, log2ceil(n));
  end function;

  function to_sl (b : boolean) return std_logic is
  begin
    return ite(b, '1', '0');
  end function;

  function to_slv (n : natural; w : positive) return std_logic_vector is
  begin
    return std_logic_vector(to_unsigned(n, w));
  end function;

  function get_row (m : t_slm; row : natural) return std_logic_vector is
    variable r : std_logic_vector(m'high(2) downto m'low(2));
  begin
    for c in m'range(2) loop
      r(c) := m(row, c);
    end loop;
    return r;
  end function;

  procedure assign_row (signal m : out t_slm; constant row : natural; constant v : std_logic_vector) is
    alias nv : std_logic_vector(v'length - 1 downto 0) is v;
  begin
    for c in nv'range loop
      m(row, c) <= nv(c);
    end loop;
  end procedure;

  function to_slm (v : t_slvv_8) return t_slm is
    variable r : t_slm(v'range, 7 downto 0);
  begin
    for i in v'range loop
      for j in 7 downto 0 loop
        r(i, j) := v(i)(j);
      end loop;
    end loop;
    return r;
  end function;

  function genmask_low (bits, w : natural) return std_logic_vector is
    variable r : std_logic_vector(w - 1 downto 0) := (others => '0');
  begin
    r(bits - 1 downto 0) := (others => '1');
    return r;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.utils_pkg.all;

entity rr_arbiter is
  generic (PORTS : positive := 4);
  port (
    clk     : in  std_logic;
    rst     : in  std_logic;
    request : in  std_logic_vector(PORTS - 1 downto 0);
    grant   : out std_logic_vector(PORTS - 1 downto 0);
    index   : out unsigned(log2ceilnz(PORTS) - 1 downto 0)
  );
end entity;

architecture rtl of rr_arbiter is
  signal last : natural range 0 to PORTS - 1 := PORTS - 1;
begin
  process (clk)
    variable idx : natural range 0 to PORTS - 1;
    variable found : boolean;
  begin
    if rising_edge(clk) then
      grant <= (others => '0');
      if rst = '1' then
        last <= PORTS - 1;
      else
        found := false;
        for k in 1 to PORTS loop
          idx := (last + k) mod PORTS;
          if request(idx) = '1' and not found then
            grant(idx) <= '1';
            index      <= to_unsigned(idx, index'length);
            last       <= idx;
            found      := true;
          end if;
        end loop;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.utils_pkg.all;

entity slm_mux is
  generic (INPUTS : positive := 3; W : positive := 8; NAME : string := "mux");
  port (
    clk  : in  std_logic;
    din  : in  t_slvv_8(0 to INPUTS - 1);
    sel  : in  unsigned(log2ceilnz(INPUTS) - 1 downto 0);
    dout : out std_logic_vector(W - 1 downto 0);
    mask : out std_logic_vector(W - 1 downto 0)
  );
end entity;

architecture rtl of slm_mux is
  constant WIDTHS : t_natvec(0 to 2) := (W, 2 * W, 3);
  constant MAXW   : natural := imax(WIDTHS);
  constant TOTAL  : natural := isum(WIDTHS);
  signal m        : t_slm(0 to INPUTS - 1, W - 1 downto 0);
  constant LABEL_TEXT : string := ite(INPUTS > 2, NAME & "_wide", NAME);
begin
  fill : process (din)
  begin
    for i in 0 to INPUTS - 1 loop
      assign_row(m, i, din(i));
    end loop;
  end process;

  process (clk)
  begin
    if rising_edge(clk) then
      if to_integer(sel) < INPUTS then
        dout <= get_row(m, to_integer(sel));
      else
        dout <= ite(MAXW > TOTAL, to_slv(MAXW, W), (W - 1 downto 0 => '0'));
      end if;
    end if;
  end process;

  mask <= genmask_low(3, W);
  assert LABEL_TEXT'length > 0 report LABEL_TEXT severity note;
end architecture;
