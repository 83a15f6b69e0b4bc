library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package sha256_pkg is
  subtype word_t is unsigned(31 downto 0);
  type word_array_t is array (natural range <>) of word_t;
  subtype digest_t is std_logic_vector(255 downto 0);
  subtype block_t is std_logic_vector(511 downto 0);

  -- The round constants: the first 32 bits of the fractional parts of the cube roots of the first 64
  -- primes; the initial hash: those of the square roots of the first 8.
  constant K : word_array_t(0 to 63) := (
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
  constant H0 : word_array_t(0 to 7) := (x"6A09E667", x"BB67AE85", x"3C6EF372", x"A54FF53A", x"510E527F", x"9B05688C", x"1F83D9AB", x"5BE0CD19");

  function big_sigma0(x : word_t) return word_t;
  function big_sigma1(x : word_t) return word_t;
  function small_sigma0(x : word_t) return word_t;
  function small_sigma1(x : word_t) return word_t;
  function ch(x, y, z : word_t) return word_t;
  function maj(x, y, z : word_t) return word_t;
  function to_digest(h : word_array_t) return digest_t;
end package;

package body sha256_pkg is
  function big_sigma0(x : word_t) return word_t is
  begin
    return rotate_right(x, 2) xor rotate_right(x, 13) xor rotate_right(x, 22);
  end function;

  function big_sigma1(x : word_t) return word_t is
  begin
    return rotate_right(x, 6) xor rotate_right(x, 11) xor rotate_right(x, 25);
  end function;

  function small_sigma0(x : word_t) return word_t is
  begin
    return rotate_right(x, 7) xor rotate_right(x, 18) xor shift_right(x, 3);
  end function;

  function small_sigma1(x : word_t) return word_t is
  begin
    return rotate_right(x, 17) xor rotate_right(x, 19) xor shift_right(x, 10);
  end function;

  function ch(x, y, z : word_t) return word_t is
  begin
    return (x and y) xor ((not x) and z);
  end function;

  function maj(x, y, z : word_t) return word_t is
  begin
    return (x and y) xor (x and z) xor (y and z);
  end function;

  function to_digest(h : word_array_t) return digest_t is
    variable d : digest_t;
  begin
    for i in 0 to 7 loop
      d(255 - 32 * i downto 224 - 32 * i) := std_logic_vector(h(h'low + i));
    end loop;
    return d;
  end function;
end package body;
