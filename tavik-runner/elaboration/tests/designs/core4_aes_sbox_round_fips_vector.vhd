-- AES-128: the S-box computed at elaboration from the GF(2^8) inverse and affine map, checked against
-- table values; SubBytes, ShiftRows, MixColumns and AddRoundKey as functions on arrays of bytes; a key
-- expansion; and a clocked encryptor doing one round per cycle, checked against the FIPS-197 example.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package aes_pkg is
  subtype byte is std_logic_vector(7 downto 0);
  type byte_array is array (natural range <>) of byte;
  subtype state_t is byte_array(0 to 15);
  type key_schedule_t is array (0 to 10) of state_t;

  function gmul(a, b : byte) return byte;
  function build_sbox return byte_array;
  constant SBOX : byte_array(0 to 255);

  function sub_bytes(s : state_t) return state_t;
  function shift_rows(s : state_t) return state_t;
  function mix_columns(s : state_t) return state_t;
  function add_round_key(s, k : state_t) return state_t;
  function expand_key(key : state_t) return key_schedule_t;
  function from_hex(h : string) return state_t;
  function to_hex(s : state_t) return string;
end package;

package body aes_pkg is
  function xtime(a : byte) return byte is
  begin
    if a(7) = '1' then
      return (a(6 downto 0) & '0') xor x"1B";
    end if;
    return a(6 downto 0) & '0';
  end function;

  function gmul(a, b : byte) return byte is
    variable p : byte := x"00";
    variable x : byte := a;
  begin
    for i in 0 to 7 loop
      if b(i) = '1' then
        p := p xor x;
      end if;
      x := xtime(x);
    end loop;
    return p;
  end function;

  function inverse(a : byte) return byte is
    variable r : byte := x"01";
  begin
    if a = x"00" then
      return x"00";
    end if;
    -- a^254 = a^-1 in GF(2^8)
    for i in 1 to 254 loop
      r := gmul(r, a);
    end loop;
    return r;
  end function;

  function build_sbox return byte_array is
    variable t : byte_array(0 to 255);
    variable b, s : byte;
  begin
    for i in t'range loop
      b := inverse(std_logic_vector(to_unsigned(i, 8)));
      s := b xor std_logic_vector(rotate_left(unsigned(b), 1)) xor std_logic_vector(rotate_left(unsigned(b), 2))
           xor std_logic_vector(rotate_left(unsigned(b), 3)) xor std_logic_vector(rotate_left(unsigned(b), 4))
           xor x"63";
      t(i) := s;
    end loop;
    return t;
  end function;

  constant SBOX : byte_array(0 to 255) := build_sbox;

  function sub_bytes(s : state_t) return state_t is
    variable r : state_t;
  begin
    for i in s'range loop
      r(i) := SBOX(to_integer(unsigned(s(i))));
    end loop;
    return r;
  end function;

  -- column-major state: byte (row r, column c) is s(4*c + r)
  function shift_rows(s : state_t) return state_t is
    variable r : state_t;
  begin
    for c in 0 to 3 loop
      for row in 0 to 3 loop
        r(4 * c + row) := s(4 * ((c + row) mod 4) + row);
      end loop;
    end loop;
    return r;
  end function;

  function mix_columns(s : state_t) return state_t is
    variable r : state_t;
    variable a : byte_array(0 to 3);
  begin
    for c in 0 to 3 loop
      a := s(4 * c to 4 * c + 3);
      r(4 * c + 0) := gmul(a(0), x"02") xor gmul(a(1), x"03") xor a(2) xor a(3);
      r(4 * c + 1) := a(0) xor gmul(a(1), x"02") xor gmul(a(2), x"03") xor a(3);
      r(4 * c + 2) := a(0) xor a(1) xor gmul(a(2), x"02") xor gmul(a(3), x"03");
      r(4 * c + 3) := gmul(a(0), x"03") xor a(1) xor a(2) xor gmul(a(3), x"02");
    end loop;
    return r;
  end function;

  function add_round_key(s, k : state_t) return state_t is
    variable r : state_t;
  begin
    for i in s'range loop
      r(i) := s(i) xor k(i);
    end loop;
    return r;
  end function;

  function expand_key(key : state_t) return key_schedule_t is
    variable ks : key_schedule_t;
    variable t : byte_array(0 to 3);
    variable rcon : byte := x"01";
  begin
    ks(0) := key;
    for r in 1 to 10 loop
      t := ks(r - 1)(12 to 15);
      t := (SBOX(to_integer(unsigned(t(1)))) xor rcon, SBOX(to_integer(unsigned(t(2)))),
            SBOX(to_integer(unsigned(t(3)))), SBOX(to_integer(unsigned(t(0)))));
      for w in 0 to 3 loop
        for i in 0 to 3 loop
          t(i) := t(i) xor ks(r - 1)(4 * w + i);
          ks(r)(4 * w + i) := t(i);
        end loop;
      end loop;
      rcon := xtime(rcon);
    end loop;
    return ks;
  end function;

  function from_hex(h : string) return state_t is
    variable r : state_t;
    variable v : natural;
    variable c : character;
  begin
    assert h'length = 32 report "a block is 32 hex digits" severity failure;
    for i in 0 to 31 loop
      c := h(h'low + i);
      case c is
        when '0' to '9' => v := character'pos(c) - character'pos('0');
        when 'a' to 'f' => v := character'pos(c) - character'pos('a') + 10;
        when others => report "bad hex digit " & c severity failure;
      end case;
      if i mod 2 = 0 then
        r(i / 2)(7 downto 4) := std_logic_vector(to_unsigned(v, 4));
      else
        r(i / 2)(3 downto 0) := std_logic_vector(to_unsigned(v, 4));
      end if;
    end loop;
    return r;
  end function;

  function to_hex(s : state_t) return string is
    variable r : string(1 to 32);
  begin
    for i in s'range loop
      r(2 * i + 1 to 2 * i + 2) := to_hstring(s(i));
    end loop;
    return r;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.aes_pkg.all;

entity aes_enc is
  port (clk : in std_logic; load : in std_logic; key, pt : in state_t;
        ct : out state_t; valid : out std_logic);
end entity;

architecture rtl of aes_enc is
  signal ks : key_schedule_t;
  signal st : state_t;
  signal round : natural range 0 to 11 := 11;
begin
  ct <= st;
  valid <= '1' when round = 11 else '0';

  process (clk)
    variable s : state_t;
  begin
    if rising_edge(clk) then
      if load = '1' then
        ks <= expand_key(key);
        st <= add_round_key(pt, key);
        round <= 1;
      elsif round <= 10 then
        s := shift_rows(sub_bytes(st));
        if round /= 10 then
          s := mix_columns(s);
        end if;
        st <= add_round_key(s, ks(round));
        round <= round + 1;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.aes_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  signal clk, load, valid : std_logic := '0';
  signal key, pt, ct : state_t := (others => x"00");
  signal stop : boolean := false;
begin
  clk <= not clk after 4 ns when not stop else '0';
  dut : entity work.aes_enc port map (clk, load, key, pt, ct, valid);

  process
    type spot_t is record
      index : natural;
      value : byte;
    end record;
    type spots_t is array (positive range <>) of spot_t;
    constant SPOTS : spots_t := ((0, x"63"), (1, x"7C"), (16#53#, x"ED"), (16#AA#, x"AC"), (255, x"16"));
    constant KS : key_schedule_t := expand_key(from_hex("2b7e151628aed2a6abf7158809cf4f3c"));
    variable errs : natural := 0;

    procedure encrypt(k, p, expected : string) is
    begin
      key <= from_hex(k);
      pt <= from_hex(p);
      load <= '1';
      wait until rising_edge(clk);
      load <= '0';
      wait until rising_edge(clk) and valid = '1';
      if ct /= from_hex(expected) then
        report "ciphertext " & to_hex(ct) & " expected " & expected severity error;
        errs := errs + 1;
      else
        report "encrypted " & p & " -> " & to_hex(ct);
      end if;
    end procedure;
  begin
    for i in SPOTS'range loop
      assert SBOX(SPOTS(i).index) = SPOTS(i).value
        report "sbox(" & integer'image(SPOTS(i).index) & ") = " & to_hstring(SBOX(SPOTS(i).index))
        severity error;
    end loop;
    assert to_hex(KS(10)) = "D014F9A8C9EE2589E13F0CC8B6630CA6"
      report "last round key " & to_hex(KS(10)) severity error;
    assert to_hex(mix_columns(from_hex("db135345f20a225cdb135345f20a225c")))(1 to 8) = "8E4DA1BC"
      report "mix_columns column test" severity error;
    wait until rising_edge(clk);
    encrypt("000102030405060708090a0b0c0d0e0f", "00112233445566778899aabbccddeeff",
            "69c4e0d86a7b0430d8cdb78070b4c55a");
    encrypt("2b7e151628aed2a6abf7158809cf4f3c", "3243f6a8885a308d313198a2e0370734",
            "3925841d02dc09fbdc118597196a0b32");
    report "aes done, " & integer'image(errs) & " errors";
    stop <= true;
    wait;
  end process;
end architecture;
