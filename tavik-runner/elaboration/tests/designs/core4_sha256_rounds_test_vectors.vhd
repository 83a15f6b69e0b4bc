-- SHA-256 over unsigned words: a message padder, a 64-round compression engine clocked one round per
-- cycle, and a bench that hashes the classic test vectors ("abc", the empty string and the 448-bit
-- two-block message) and compares the digests.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package sha256_pkg is
  subtype word is unsigned(31 downto 0);
  type word_array is array (natural range <>) of word;
  subtype block_t is word_array(0 to 15);
  subtype state_t is word_array(0 to 7);
  type block_list is array (natural range <>) of block_t;

  constant K : word_array(0 to 63) := (
    x"428a2f98", x"71374491", x"b5c0fbcf", x"e9b5dba5", x"3956c25b", x"59f111f1", x"923f82a4", x"ab1c5ed5",
    x"d807aa98", x"12835b01", x"243185be", x"550c7dc3", x"72be5d74", x"80deb1fe", x"9bdc06a7", x"c19bf174",
    x"e49b69c1", x"efbe4786", x"0fc19dc6", x"240ca1cc", x"2de92c6f", x"4a7484aa", x"5cb0a9dc", x"76f988da",
    x"983e5152", x"a831c66d", x"b00327c8", x"bf597fc7", x"c6e00bf3", x"d5a79147", x"06ca6351", x"14292967",
    x"27b70a85", x"2e1b2138", x"4d2c6dfc", x"53380d13", x"650a7354", x"766a0abb", x"81c2c92e", x"92722c85",
    x"a2bfe8a1", x"a81a664b", x"c24b8b70", x"c76c51a3", x"d192e819", x"d6990624", x"f40e3585", x"106aa070",
    x"19a4c116", x"1e376c08", x"2748774c", x"34b0bcb5", x"391c0cb3", x"4ed8aa4a", x"5b9cca4f", x"682e6ff3",
    x"748f82ee", x"78a5636f", x"84c87814", x"8cc70208", x"90befffa", x"a4506ceb", x"bef9a3f7", x"c67178f2");

  constant H0 : state_t := (x"6a09e667", x"bb67ae85", x"3c6ef372", x"a54ff53a",
                            x"510e527f", x"9b05688c", x"1f83d9ab", x"5be0cd19");

  function big_sigma0(x : word) return word;
  function big_sigma1(x : word) return word;
  function small_sigma0(x : word) return word;
  function small_sigma1(x : word) return word;
  function ch(x, y, z : word) return word;
  function maj(x, y, z : word) return word;
  function pad(msg : string) return block_list;
  function to_hex(s : state_t) return string;
end package;

package body sha256_pkg is
  function big_sigma0(x : word) return word is
  begin
    return rotate_right(x, 2) xor rotate_right(x, 13) xor rotate_right(x, 22);
  end function;

  function big_sigma1(x : word) return word is
  begin
    return rotate_right(x, 6) xor rotate_right(x, 11) xor rotate_right(x, 25);
  end function;

  function small_sigma0(x : word) return word is
  begin
    return rotate_right(x, 7) xor rotate_right(x, 18) xor shift_right(x, 3);
  end function;

  function small_sigma1(x : word) return word is
  begin
    return rotate_right(x, 17) xor rotate_right(x, 19) xor shift_right(x, 10);
  end function;

  function ch(x, y, z : word) return word is
  begin
    return (x and y) xor ((not x) and z);
  end function;

  function maj(x, y, z : word) return word is
  begin
    return (x and y) xor (x and z) xor (y and z);
  end function;

  -- Pads a message of characters to whole 512-bit blocks: a 1 bit, zeros, the 64-bit bit length.
  function pad(msg : string) return block_list is
    constant nblocks : positive := (msg'length + 8) / 64 + 1;
    variable bytes : word_array(0 to nblocks * 16 - 1) := (others => (others => '0'));
    variable result : block_list(0 to nblocks - 1);
    variable idx : natural;
    variable bits : natural := msg'length * 8;
  begin
    for i in 0 to msg'length - 1 loop
      idx := i / 4;
      bytes(idx) := bytes(idx) or shift_left(resize(to_unsigned(character'pos(msg(msg'low + i)), 8), 32),
                                             8 * (3 - i mod 4));
    end loop;
    idx := msg'length / 4;
    bytes(idx) := bytes(idx) or shift_left(to_unsigned(16#80#, 32), 8 * (3 - msg'length mod 4));
    bytes(bytes'high) := to_unsigned(bits, 32);
    for b in result'range loop
      result(b) := bytes(b * 16 to b * 16 + 15);
    end loop;
    return result;
  end function;

  function to_hex(s : state_t) return string is
    variable r : string(1 to 64);
  begin
    for i in s'range loop
      r(i * 8 + 1 to i * 8 + 8) := to_hstring(s(i));
    end loop;
    return r;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.sha256_pkg.all;

-- One round per clock; `start` with `init` loads H0, otherwise chains from the last digest.
entity sha256_core is
  port (clk   : in std_logic;
        start : in std_logic;
        init  : in std_logic;
        blk   : in block_t;
        busy  : out std_logic;
        digest : out state_t);
end entity;

architecture rtl of sha256_core is
  signal h : state_t := H0;
  signal v : state_t;
  signal w : block_t;
  signal round : natural range 0 to 64 := 64;
begin
  busy <= '1' when round < 64 else '0';
  digest <= h;

  compress : process (clk)
    variable t1, t2, wt : word;
    variable nw : block_t;
    variable hv : state_t;
  begin
    if rising_edge(clk) then
      if start = '1' then
        if init = '1' then hv := H0; else hv := h; end if;
        h <= hv;
        v <= hv;
        w <= blk;
        round <= 0;
      elsif round < 64 then
        wt := w(0);
        -- message schedule as a sliding window of sixteen words
        nw(0 to 14) := w(1 to 15);
        nw(15) := small_sigma1(w(14)) + w(9) + small_sigma0(w(1)) + w(0);
        w <= nw;
        t1 := v(7) + big_sigma1(v(4)) + ch(v(4), v(5), v(6)) + K(round) + wt;
        t2 := big_sigma0(v(0)) + maj(v(0), v(1), v(2));
        if round = 63 then
          h <= (h(0) + t1 + t2, h(1) + v(0), h(2) + v(1), h(3) + v(2),
                h(4) + v(3) + t1, h(5) + v(4), h(6) + v(5), h(7) + v(6));
        end if;
        v <= (t1 + t2, v(0), v(1), v(2), v(3) + t1, v(4), v(5), v(6));
        round <= round + 1;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.sha256_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  signal clk : std_logic := '0';
  signal start, init, busy : std_logic := '0';
  signal blk : block_t := (others => (others => '0'));
  signal digest : state_t;
  signal done : boolean := false;
begin
  clk <= not clk after 5 ns when not done else '0';
  dut : entity work.sha256_core port map (clk, start, init, blk, busy, digest);

  stim : process
    variable errors : natural := 0;

    procedure hash(msg : string; expected : string) is
      constant blocks : block_list := pad(msg);
    begin
      for b in blocks'range loop
        blk <= blocks(b);
        start <= '1';
        if b = 0 then init <= '1'; else init <= '0'; end if;
        wait until rising_edge(clk);
        start <= '0';
        wait until rising_edge(clk);
        while busy = '1' loop
          wait until rising_edge(clk);
        end loop;
      end loop;
      wait for 1 ns;
      if to_hex(digest) /= expected then
        report "digest of """ & msg & """: " & to_hex(digest) & " expected " & expected severity error;
        errors := errors + 1;
      else
        report "ok " & integer'image(msg'length) & " chars, " & integer'image(blocks'length) & " block(s): "
               & to_hex(digest)(1 to 16);
      end if;
    end procedure;
  begin
    wait until rising_edge(clk);
    hash("abc", "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD");
    hash("", "E3B0C44298FC1C149AFBF4C8996FB92427AE41E4649B934CA495991B7852B855");
    hash("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248D6A61D20638B8E5C026930C3E6039A33CE45964FF2167F6ECEDD419DB06C1");
    report "sha256: " & integer'image(errors) & " mismatches at " & time'image(now);
    done <= true;
    wait;
  end process;
end architecture;
