-- An ECC-protected RAM wrapper as used in SoC caches: a Hamming SECDED code
-- for any data width, where the check-bit positions and coverage masks are
-- computed by functions at elaboration, an encoder on the write path, a
-- syndrome decoder with single-bit correction and double-bit detection on
-- the read path, and a fault-injection port. Two widths are instantiated.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package secded_pkg is
  function check_bits(data_width : positive) return positive;
  function encode(d : std_logic_vector; r : positive) return std_logic_vector;
  -- returns corrected data; status 0 = clean, 1 = corrected, 2 = uncorrectable
  procedure decode(cw : std_logic_vector; r : positive; d : out std_logic_vector; status : out natural);
end package;

package body secded_pkg is
  function check_bits(data_width : positive) return positive is
    variable r : positive := 1;
  begin
    while 2**r < data_width + r + 1 loop
      r := r + 1;
    end loop;
    return r;
  end function;

  function is_pow2(n : positive) return boolean is
  begin
    return (to_unsigned(n, 32) and to_unsigned(n - 1, 32)) = 0;
  end function;

  -- code word positions 1..n (Hamming numbering), overall parity at index 0
  function encode(d : std_logic_vector; r : positive) return std_logic_vector is
    constant N : positive := d'length + r;
    alias dd : std_logic_vector(d'length - 1 downto 0) is d;
    variable cw : std_logic_vector(N downto 0) := (others => '0');
    variable k : natural := 0;
  begin
    for p in 1 to N loop
      if not is_pow2(p) then
        cw(p) := dd(k);
        k := k + 1;
      end if;
    end loop;
    for b in 0 to r - 1 loop
      for p in 1 to N loop
        if (p / 2**b) mod 2 = 1 and p /= 2**b then
          cw(2**b) := cw(2**b) xor cw(p);
        end if;
      end loop;
    end loop;
    cw(0) := xor cw(N downto 1);
    return cw;
  end function;

  procedure decode(cw : std_logic_vector; r : positive; d : out std_logic_vector; status : out natural) is
    constant N : positive := cw'length - 1;
    alias c : std_logic_vector(N downto 0) is cw;
    variable fixed : std_logic_vector(N downto 0) := c;
    variable syn : natural := 0;
    variable k : natural := 0;
    variable parity : std_logic;
    variable res : std_logic_vector(d'length - 1 downto 0);
  begin
    for p in 1 to N loop
      if c(p) = '1' then syn := to_integer(to_unsigned(syn, 16) xor to_unsigned(p, 16)); end if;
    end loop;
    parity := xor c;
    if syn = 0 and parity = '0' then
      status := 0;
    elsif parity = '1' then
      status := 1;
      if syn <= N then fixed(syn) := not fixed(syn); end if;
    else
      status := 2;
    end if;
    for p in 1 to N loop
      if not is_pow2(p) then
        res(k) := fixed(p);
        k := k + 1;
      end if;
    end loop;
    d := res;
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.secded_pkg.all;

entity ecc_ram is
  generic (DW : positive; DEPTH : positive := 8);
  port (clk, we : in std_logic;
        addr : in natural range 0 to DEPTH - 1;
        wdata : in std_logic_vector(DW - 1 downto 0);
        flip : in std_logic_vector(DW + check_bits(DW) downto 0);   -- bits to corrupt on write
        rdata : out std_logic_vector(DW - 1 downto 0);
        status : out natural range 0 to 2);
end entity;

architecture rtl of ecc_ram is
  constant R : positive := check_bits(DW);
  subtype cw_t is std_logic_vector(DW + R downto 0);
  type mem_t is array (0 to DEPTH - 1) of cw_t;
  signal mem : mem_t := (others => encode(std_logic_vector(to_unsigned(0, DW)), R));
begin
  process (clk)
    variable d : std_logic_vector(DW - 1 downto 0);
    variable s : natural;
  begin
    if rising_edge(clk) then
      if we = '1' then
        mem(addr) <= encode(wdata, R) xor flip;
      end if;
      decode(mem(addr), R, d, s);
      rdata <= d;
      status <= s;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.secded_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  signal clk : std_logic := '0';
  signal done : boolean := false;
  signal we : std_logic := '0';
  signal addr : natural range 0 to 7 := 0;
  signal w32, r32 : std_logic_vector(31 downto 0);
  signal f32 : std_logic_vector(32 + check_bits(32) downto 0) := (others => '0');
  signal s32 : natural range 0 to 2;
  signal w8, r8 : std_logic_vector(7 downto 0);
  signal f8 : std_logic_vector(8 + check_bits(8) downto 0) := (others => '0');
  signal s8 : natural range 0 to 2;
begin
  clk <= not clk after 5 ns when not done;
  wide : entity work.ecc_ram generic map (DW => 32) port map (clk, we, addr, w32, f32, r32, s32);
  narrow : entity work.ecc_ram generic map (DW => 8, DEPTH => 8) port map (clk, we, addr, w8, f8, r8, s8);

  process
    type counts_t is array (0 to 2) of natural;
    variable c32, c8 : counts_t := (others => 0);
  begin
    report "check bits: 32 -> " & integer'image(check_bits(32)) & ", 8 -> " & integer'image(check_bits(8));
    for a in 0 to 7 loop
      wait until falling_edge(clk);
      we <= '1'; addr <= a;
      w32 <= std_logic_vector(to_unsigned(a * 123457 + 99, 32));
      w8 <= std_logic_vector(to_unsigned((a * 37 + 5) mod 256, 8));
      f32 <= (others => '0'); f8 <= (others => '0');
      if a mod 3 = 1 then f32(a + 3) <= '1'; f8(a) <= '1'; end if;           -- single error
      if a = 5 then f32(2) <= '1'; f32(20) <= '1'; f8(1) <= '1'; f8(12) <= '1'; end if;  -- double
    end loop;
    wait until falling_edge(clk);
    we <= '0';
    for a in 0 to 7 loop
      addr <= a;
      wait until falling_edge(clk);
      c32(s32) := c32(s32) + 1;
      c8(s8) := c8(s8) + 1;
      if s32 /= 2 then
        assert unsigned(r32) = a * 123457 + 99 report "wide data at " & integer'image(a) severity error;
      end if;
      if s8 /= 2 then
        assert unsigned(r8) = (a * 37 + 5) mod 256 report "narrow data at " & integer'image(a) severity error;
      end if;
    end loop;
    report "wide: clean " & integer'image(c32(0)) & ", corrected " & integer'image(c32(1)) & ", detected " & integer'image(c32(2));
    report "narrow: clean " & integer'image(c8(0)) & ", corrected " & integer'image(c8(1)) & ", detected " & integer'image(c8(2));
    assert c32 = (4, 3, 1) and c8 = (4, 3, 1) report "unexpected error classes" severity error;
    done <= true;
    wait;
  end process;
end architecture;
