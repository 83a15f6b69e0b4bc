-- SHA3-256: Keccak-f[1600] on 64-bit lanes, round constants and rotation offsets computed at elaboration,
-- a clocked core doing one round per cycle, and a bench that pads messages, feeds the core block by block
-- and checks the digests of known messages and of a multi-block message against a software model.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package keccak_pkg is
  subtype lane is unsigned(63 downto 0);
  type lanes is array (natural range <>) of lane;
  subtype state_t is lanes(0 to 24);
  subtype block_t is lanes(0 to 16);
  type offsets_t is array (0 to 24) of natural range 0 to 63;
  constant RATE_BYTES : positive := 136;

  function round_constants return lanes;
  function rotation_offsets return offsets_t;
  constant RC  : lanes(0 to 23);
  constant ROT : offsets_t;

  function round(a : state_t; ir : natural) return state_t;
  function permute(a : state_t) return state_t;
  function absorb(a : state_t; b : block_t) return state_t;
  function digest_hex(a : state_t) return string;
end package;

package body keccak_pkg is
  function round_constants return lanes is
    variable r    : lanes(0 to 23) := (others => (others => '0'));
    variable lfsr : unsigned(7 downto 0) := x"01";
  begin
    for ir in r'range loop
      for j in 0 to 6 loop
        if lfsr(0) = '1' then
          r(ir)(2 ** j - 1) := '1';
        end if;
        if lfsr(7) = '1' then
          lfsr := shift_left(lfsr, 1) xor x"71";
        else
          lfsr := shift_left(lfsr, 1);
        end if;
      end loop;
    end loop;
    return r;
  end function;

  function rotation_offsets return offsets_t is
    variable r    : offsets_t := (others => 0);
    variable x, y : natural := 0;
    variable t    : natural;
  begin
    x := 1;
    for t in 0 to 23 loop
      r(x + 5 * y) := ((t + 1) * (t + 2) / 2) mod 64;
      (x, y) := integer_vector'(y, (2 * x + 3 * y) mod 5);
    end loop;
    return r;
  end function;

  constant RC  : lanes(0 to 23) := round_constants;
  constant ROT : offsets_t := rotation_offsets;

  function round(a : state_t; ir : natural) return state_t is
    variable c, d : lanes(0 to 4);
    variable b, s : state_t;
  begin
    for x in 0 to 4 loop
      c(x) := a(x) xor a(x + 5) xor a(x + 10) xor a(x + 15) xor a(x + 20);
    end loop;
    for x in 0 to 4 loop
      d(x) := c((x + 4) mod 5) xor rotate_left(c((x + 1) mod 5), 1);
    end loop;
    for x in 0 to 4 loop
      for y in 0 to 4 loop
        b(y + 5 * ((2 * x + 3 * y) mod 5)) := rotate_left(a(x + 5 * y) xor d(x), ROT(x + 5 * y));
      end loop;
    end loop;
    for x in 0 to 4 loop
      for y in 0 to 4 loop
        s(x + 5 * y) := b(x + 5 * y) xor (not b((x + 1) mod 5 + 5 * y) and b((x + 2) mod 5 + 5 * y));
      end loop;
    end loop;
    s(0) := s(0) xor RC(ir);
    return s;
  end function;

  function permute(a : state_t) return state_t is
    variable s : state_t := a;
  begin
    for ir in 0 to 23 loop
      s := round(s, ir);
    end loop;
    return s;
  end function;

  function absorb(a : state_t; b : block_t) return state_t is
    variable s : state_t := a;
  begin
    for i in b'range loop
      s(i) := s(i) xor b(i);
    end loop;
    return s;
  end function;

  function digest_hex(a : state_t) return string is
    constant digits : string(1 to 16) := "0123456789abcdef";
    variable r      : string(1 to 64);
    variable byte   : unsigned(7 downto 0);
  begin
    for i in 0 to 31 loop
      byte := a(i / 8)(8 * (i mod 8) + 7 downto 8 * (i mod 8));
      r(2 * i + 1) := digits(to_integer(byte(7 downto 4)) + 1);
      r(2 * i + 2) := digits(to_integer(byte(3 downto 0)) + 1);
    end loop;
    return r;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use work.keccak_pkg.all;

entity keccak_core is
  port (
    clk    : in std_ulogic;
    init   : in std_ulogic;
    start  : in std_ulogic;
    blk    : in block_t;
    ready  : out std_ulogic;
    state  : buffer state_t
  );
end entity;

architecture rtl of keccak_core is
  signal round_index : natural range 0 to 24 := 24;
begin
  ready <= '1' when round_index = 24 and start = '0' else '0';

  process (clk)
  begin
    if rising_edge(clk) then
      if init = '1' then
        state <= (others => (others => '0'));
        round_index <= 24;
      elsif start = '1' and round_index = 24 then
        state <= absorb(state, blk);
        round_index <= 0;
      elsif round_index < 24 then
        state <= round(state, round_index);
        round_index <= round_index + 1;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.env.all;
use work.keccak_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  signal clk, init, start, ready : std_ulogic := '0';
  signal blk                     : block_t := (others => (others => '0'));
  signal state                   : state_t;
  signal running                 : boolean := true;
  type bytes is array (natural range <>) of natural range 0 to 255;

  function to_bytes(s : string) return bytes is
    variable r : bytes(0 to s'length - 1);
  begin
    for i in r'range loop
      r(i) := character'pos(s(s'low + i));
    end loop;
    return r;
  end function;

  -- the padded block number n of a message: 0x06 after the last byte, 0x80 in the last byte of the final block
  function padded_block(m : bytes; n : natural) return block_t is
    variable r     : block_t := (others => (others => '0'));
    variable value : natural;
    variable pos   : natural;
  begin
    for i in 0 to RATE_BYTES - 1 loop
      pos := n * RATE_BYTES + i;
      value := 0;
      if pos < m'length then
        value := m(m'low + pos);
      elsif pos = m'length then
        value := 16#06#;
      end if;
      if i = RATE_BYTES - 1 and n = m'length / RATE_BYTES then
        value := value + 16#80#;
      end if;
      r(i / 8)(8 * (i mod 8) + 7 downto 8 * (i mod 8)) := to_unsigned(value, 8);
    end loop;
    return r;
  end function;

  function software_digest(m : bytes) return string is
    variable s : state_t := (others => (others => '0'));
  begin
    for n in 0 to m'length / RATE_BYTES loop
      s := permute(absorb(s, padded_block(m, n)));
    end loop;
    return digest_hex(s);
  end function;
begin
  clk <= not clk after 5 ns when running;

  dut : entity work.keccak_core
    port map (clk => clk, init => init, start => start, blk => blk, ready => ready, state => state);

  stimulus : process
    variable errors : natural := 0;

    procedure hash(m : bytes; expected : string; name : string) is
    begin
      init <= '1';
      wait until rising_edge(clk);
      init <= '0';
      for n in 0 to m'length / RATE_BYTES loop
        blk <= padded_block(m, n);
        start <= '1';
        wait until rising_edge(clk);
        start <= '0';
        wait until rising_edge(clk) and ready = '1';
      end loop;
      if digest_hex(state) /= expected then
        report name & ": digest " & digest_hex(state) & ", expected " & expected severity error;
        errors := errors + 1;
      end if;
      report name & " (" & integer'image(m'length) & " bytes): " & digest_hex(state);
    end procedure;

    variable long : bytes(0 to 299);
  begin
    report "round constant 1 " & to_hstring(RC(1)) & ", 23 " & to_hstring(RC(23)) & "; rotation of lane 1 "
      & integer'image(ROT(1)) & ", lane 24 " & integer'image(ROT(24));
    hash(to_bytes(""), "a7ffc6f8bf1ed76651c14756a061d662f580ff4de43b49fa82d80a4b80f8434a", "empty");
    hash(to_bytes("abc"), "3a985da74fe225b2045c172d6bd390bd855f086e3e9d525b46bfe24511431532", "abc");
    hash(to_bytes("The quick brown fox jumps over the lazy dog"),
         "69070dda01975c8c120c3aada1b282394e7f032fa9cf32f4cb2259a0897dfc04", "fox");
    for i in long'range loop
      long(i) := (i * 37 + 11) mod 256;
    end loop;
    hash(long, software_digest(long), "three blocks");
    hash(long(0 to 135), software_digest(long(0 to 135)), "one full block");
    report "sha3 done at " & time'image(now) & ", " & integer'image(errors) & " errors";
    running <= false;
    finish;
  end process;
end architecture;
