-- Bit manipulation library and users: reversal, Gray code, population count,
-- leading-zero count, one-hot encoders, parity trees and a parallel CRC, all
-- as functions over unconstrained vectors.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package bitops_pkg is
  function reverse (v : std_logic_vector) return std_logic_vector;
  function bin2gray (v : unsigned) return unsigned;
  function gray2bin (v : unsigned) return unsigned;
  function popcount (v : std_logic_vector) return natural;
  function clz (v : std_logic_vector) return natural;
  function onehot2bin (v : std_logic_vector) return unsigned;
  function bin2onehot (v : unsigned) return std_logic_vector;
  function parity_tree (v : std_logic_vector) return std_logic;
  function crc_step (crc : std_logic_vector; data : std_logic_vector; poly : std_logic_vector)
    return std_logic_vector;
  function bits_needed (n : natural) return positive;
  function replicate (b : std_logic; n : natural) return std_logic_vector;
  function sext (v : std_logic_vector; w : positive) return std_logic_vector;
end package;

package body bitops_pkg is
  function reverse (v : std_logic_vector) return std_logic_vector is
    variable r : std_logic_vector(v'reverse_range);
  begin
    for i in v'range loop
      r(i) := v(i);
    end loop;
    return r;
  end function;

  function bin2gray (v : unsigned) return unsigned is
  begin
    return v xor shift_right(v, 1);
  end function;

  function gray2bin (v : unsigned) return unsigned is
    variable r : unsigned(v'range);
  begin
    r(r'high) := v(v'high);
    for i in v'high - 1 downto v'low loop
      r(i) := r(i + 1) xor v(i);
    end loop;
    return r;
  end function;

  function popcount (v : std_logic_vector) return natural is
    variable n : natural range 0 to v'length := 0;
  begin
    for i in v'range loop
      if v(i) = '1' then
        n := n + 1;
      end if;
    end loop;
    return n;
  end function;

  function clz (v : std_logic_vector) return natural is
    alias nv : std_logic_vector(v'length - 1 downto 0) is v;
  begin
    for i in nv'high downto 0 loop
      if nv(i) = '1' then
        return nv'high - i;
      end if;
    end loop;
    return v'length;
  end function;

  function bits_needed (n : natural) return positive is
    variable b : positive := 1;
  begin
    while 2 ** b <= n loop
      b := b + 1;
    end loop;
    return b;
  end function;

  function onehot2bin (v : std_logic_vector) return unsigned is
    alias nv : std_logic_vector(v'length - 1 downto 0) is v;
    variable r : unsigned(bits_needed(v'length - 1) - 1 downto 0) := (others => '0');
  begin
    for i in nv'range loop
      if nv(i) = '1' then
        r := r or to_unsigned(i, r'length);
      end if;
    end loop;
    return r;
  end function;

  function bin2onehot (v : unsigned) return std_logic_vector is
    variable r : std_logic_vector(2 ** v'length - 1 downto 0) := (others => '0');
  begin
    r(to_integer(v)) := '1';
    return r;
  end function;

  function parity_tree (v : std_logic_vector) return std_logic is
    constant HALF : natural := v'length / 2;
    alias nv : std_logic_vector(0 to v'length - 1) is v;
  begin
    if v'length = 0 then
      return '0';
    elsif v'length = 1 then
      return nv(0);
    else
      return parity_tree(nv(0 to HALF - 1)) xor parity_tree(nv(HALF to nv'high));
    end if;
  end function;

  function crc_step (crc : std_logic_vector; data : std_logic_vector; poly : std_logic_vector)
    return std_logic_vector is
    variable c  : std_logic_vector(crc'length - 1 downto 0) := crc;
    variable fb : std_logic;
  begin
    for i in data'range loop
      fb := c(c'high) xor data(i);
      c  := c(c'high - 1 downto 0) & '0';
      if fb = '1' then
        c := c xor poly;
      end if;
    end loop;
    return c;
  end function;

  function replicate (b : std_logic; n : natural) return std_logic_vector is
  begin
    return (1 to n => b);
  end function;

  function sext (v : std_logic_vector; w : positive) return std_logic_vector is
    alias nv : std_logic_vector(v'length - 1 downto 0) is v;
  begin
    if w <= v'length then
      return nv(w - 1 downto 0);
    end if;
    return replicate(nv(nv'high), w - v'length) & nv;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.bitops_pkg.all;

entity bitops_unit is
  generic (W : positive := 16);
  port (
    clk      : in  std_logic;
    din      : in  std_logic_vector(W - 1 downto 0);
    sel      : in  unsigned(2 downto 0);
    dout     : out std_logic_vector(W - 1 downto 0);
    count    : out unsigned(bits_needed(W) - 1 downto 0);
    lz       : out natural range 0 to W;
    par      : out std_logic
  );
end entity;

architecture rtl of bitops_unit is
  constant CRC16_POLY : std_logic_vector(15 downto 0) := x"1021";
  signal crc : std_logic_vector(15 downto 0) := (others => '1');
  signal g   : unsigned(W - 1 downto 0);
begin
  g <= bin2gray(unsigned(din));

  process (clk)
  begin
    if rising_edge(clk) then
      case to_integer(sel) is
        when 0      => dout <= reverse(din);
        when 1      => dout <= std_logic_vector(g);
        when 2      => dout <= std_logic_vector(gray2bin(g));
        when 3      => dout <= sext(din(7 downto 0), W);
        when 4      => dout <= (others => '0');
                       dout(3 downto 0) <= bin2onehot(sel(1 downto 0));
        when 5      => dout <= crc(W - 1 downto 0) when W <= 16 else (others => '0');
        when others => dout <= din;
      end case;
      crc   <= crc_step(crc, din(7 downto 0), CRC16_POLY);
      count <= to_unsigned(popcount(din), count'length);
      lz    <= clz(din);
      par   <= parity_tree(din);
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.bitops_pkg.all;

entity prio_arb is
  generic (N : positive := 8);
  port (
    clk   : in  std_logic;
    req   : in  std_logic_vector(N - 1 downto 0);
    gnt   : out std_logic_vector(N - 1 downto 0);
    gnt_i : out unsigned(bits_needed(N - 1) - 1 downto 0)
  );
end entity;

architecture rtl of prio_arb is
  signal mask : std_logic_vector(N - 1 downto 0) := (others => '1');
begin
  process (clk)
    variable masked, pick : std_logic_vector(N - 1 downto 0);
  begin
    if rising_edge(clk) then
      masked := req and mask;
      if masked = (masked'range => '0') then
        masked := req;
      end if;
      -- lowest set bit: x and -x
      pick := masked and std_logic_vector(unsigned(not masked) + 1);
      gnt   <= pick;
      gnt_i <= onehot2bin(pick);
      if pick /= (pick'range => '0') then
        mask <= std_logic_vector(not (unsigned(pick) - 1)) and not pick;
      end if;
    end if;
  end process;
end architecture;
