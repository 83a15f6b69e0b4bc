-- Two crypto building blocks with constant tables: an iterative SHA-256 core
-- doing one round per clock (round constants in a constant array, a 16-word
-- message schedule shift register, rotate_right from numeric_std), and an
-- AES S-box ROM generated at elaboration by a function computing the GF(2^8)
-- inverse and the affine map, checked against the first published row.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package crypto_pkg is
  subtype w32 is unsigned(31 downto 0);
  type w32_array is array (natural range <>) of w32;
  constant K : w32_array(0 to 63) := (
    x"428A2F98", x"71374491", x"B5C0FBCF", x"E9B5DBA5",
    x"3956C25B", x"59F111F1", x"923F82A4", x"AB1C5ED5",
    x"D807AA98", x"12835B01", x"243185BE", x"550C7DC3",
    x"72BE5D74", x"80DEB1FE", x"9BDC06A7", x"C19BF174",
    x"E49B69C1", x"EFBE4786", x"0FC19DC6", x"240CA1CC",
    x"2DE92C6F", x"4A7484AA", x"5CB0A9DC", x"76F988DA",
    x"983E5152", x"A831C66D", x"B00327C8", x"BF597FC7",
    x"C6E00BF3", x"D5A79147", x"06CA6351", x"14292967",
    x"27B70A85", x"2E1B2138", x"4D2C6DFC", x"53380D13",
    x"650A7354", x"766A0ABB", x"81C2C92E", x"92722C85",
    x"A2BFE8A1", x"A81A664B", x"C24B8B70", x"C76C51A3",
    x"D192E819", x"D6990624", x"F40E3585", x"106AA070",
    x"19A4C116", x"1E376C08", x"2748774C", x"34B0BCB5",
    x"391C0CB3", x"4ED8AA4A", x"5B9CCA4F", x"682E6FF3",
    x"748F82EE", x"78A5636F", x"84C87814", x"8CC70208",
    x"90BEFFFA", x"A4506CEB", x"BEF9A3F7", x"C67178F2");
  constant H_INIT : w32_array(0 to 7) := (
    x"6A09E667", x"BB67AE85", x"3C6EF372", x"A54FF53A",
    x"510E527F", x"9B05688C", x"1F83D9AB", x"5BE0CD19");
  type sbox_t is array (0 to 255) of std_logic_vector(7 downto 0);
  function make_sbox return sbox_t;
end package;

package body crypto_pkg is
  function gmul(a, b : unsigned(7 downto 0)) return unsigned is
    variable x : unsigned(7 downto 0) := a;
    variable p : unsigned(7 downto 0) := (others => '0');
  begin
    for i in 0 to 7 loop
      if b(i) = '1' then p := p xor x; end if;
      if x(7) = '1' then
        x := shift_left(x, 1) xor x"1B";
      else
        x := shift_left(x, 1);
      end if;
    end loop;
    return p;
  end function;

  function make_sbox return sbox_t is
    variable t : sbox_t;
    variable inv, b, s : unsigned(7 downto 0);
  begin
    for v in 0 to 255 loop
      -- x^254 = x^2 * x^4 * ... * x^128 is the inverse (and maps 0 to 0)
      b := to_unsigned(v, 8);
      inv := x"01";
      for e in 1 to 7 loop
        b := gmul(b, b);
        inv := gmul(inv, b);
      end loop;
      s := inv xor rotate_left(inv, 1) xor rotate_left(inv, 2) xor rotate_left(inv, 3)
           xor rotate_left(inv, 4) xor x"63";
      t(v) := std_logic_vector(s);
    end loop;
    return t;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.crypto_pkg.all;

entity sha256_core is
  port (clk, start : in std_logic;
        block_in : in w32_array(0 to 15);
        busy : out std_logic;
        digest : out w32_array(0 to 7));
end entity;

architecture rtl of sha256_core is
  signal h : w32_array(0 to 7) := H_INIT;
  signal st : w32_array(0 to 7);
  signal w : w32_array(0 to 15);
  signal round : natural range 0 to 64 := 64;
begin
  busy <= '0' when round = 64 else '1';
  digest <= h;

  process (clk)
    variable s0, s1, ch, maj, t1, t2, wn : w32;
    variable nx : w32_array(0 to 7);
    alias a : w32 is st(0);
  begin
    if rising_edge(clk) then
      if start = '1' and round = 64 then
        st <= h;
        w <= block_in;
        round <= 0;
      elsif round < 64 then
        s1 := rotate_right(st(4), 6) xor rotate_right(st(4), 11) xor rotate_right(st(4), 25);
        ch := (st(4) and st(5)) xor ((not st(4)) and st(6));
        t1 := st(7) + s1 + ch + K(round) + w(0);
        s0 := rotate_right(a, 2) xor rotate_right(a, 13) xor rotate_right(a, 22);
        maj := (a and st(1)) xor (a and st(2)) xor (st(1) and st(2));
        t2 := s0 + maj;
        nx := (t1 + t2, st(0), st(1), st(2), st(3) + t1, st(4), st(5), st(6));
        st <= nx;
        -- schedule: w(16) from w(14), w(9), w(1), w(0)
        wn := (rotate_right(w(14), 17) xor rotate_right(w(14), 19) xor shift_right(w(14), 10)) + w(9)
              + (rotate_right(w(1), 7) xor rotate_right(w(1), 18) xor shift_right(w(1), 3)) + w(0);
        w <= w(1 to 15) & wn;
        if round = 63 then
          for i in h'range loop
            h(i) <= h(i) + nx(i);
          end loop;
        end if;
        round <= round + 1;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.crypto_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  constant SBOX : sbox_t := make_sbox;
  constant ROW0 : std_logic_vector(0 to 127) := x"637C777BF26B6FC53001672BFED7AB76";
  signal clk : std_logic := '0';
  signal start, busy : std_logic := '0';
  signal blk : w32_array(0 to 15) := (0 => x"61626380", 15 => x"00000018", others => x"00000000");
  signal digest : w32_array(0 to 7);
  signal done : boolean := false;
begin
  clk <= not clk after 5 ns when not done;
  u : entity work.sha256_core port map (clk, start, blk, busy, digest);

  process
    variable line : string(1 to 64);
  begin
    for i in 0 to 15 loop
      assert SBOX(i) = ROW0(8 * i to 8 * i + 7)
        report "sbox(" & integer'image(i) & ") = " & to_hstring(SBOX(i)) severity error;
    end loop;
    assert SBOX(16#53#) = x"ED" and SBOX(255) = x"16" report "sbox spot check" severity error;
    report "sbox(53) = " & to_hstring(SBOX(16#53#));
    wait until falling_edge(clk);
    start <= '1';
    wait until falling_edge(clk);
    start <= '0';
    wait until falling_edge(clk) and busy = '0';
    for i in 0 to 7 loop
      line(8 * i + 1 to 8 * i + 8) := to_hstring(digest(i));
    end loop;
    report "sha256(abc) = " & line;
    assert line = "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD"
      report "digest wrong" severity error;
    done <= true;
    wait;
  end process;
end architecture;
