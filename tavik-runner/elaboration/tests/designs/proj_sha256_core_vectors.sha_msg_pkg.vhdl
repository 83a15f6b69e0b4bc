library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;
library crypto_lib;
use crypto_lib.sha256_pkg.all;

package sha_msg_pkg is
  type block_array_t is array (natural range <>) of block_t;

  function block_count(msg_bytes : natural) return positive;
  -- The message padded: a one bit, zeros, and its length in bits as 64 bits.
  function pad(msg : string) return block_array_t;
  function repeat(s : string; n : natural) return string;
  -- The round constant i worked out again in floating point, and the prime it comes from.
  function nth_prime(i : natural) return positive;
  function cube_root_constant(i : natural) return word_t;
end package;

package body sha_msg_pkg is
  function block_count(msg_bytes : natural) return positive is
  begin
    return (msg_bytes + 8) / 64 + 1;
  end function;

  function pad(msg : string) return block_array_t is
    constant n      : natural := msg'length;
    constant blocks : positive := block_count(n);
    type bytes_t is array (0 to 64 * blocks - 1) of std_logic_vector(7 downto 0);
    variable bytes  : bytes_t := (others => x"00");
    variable r      : block_array_t(0 to blocks - 1);
    constant bits   : unsigned(63 downto 0) := to_unsigned(8 * n, 64);
  begin
    for i in 0 to n - 1 loop
      bytes(i) := std_logic_vector(to_unsigned(character'pos(msg(msg'low + i)), 8));
    end loop;
    bytes(n) := x"80";
    for i in 0 to 7 loop
      bytes(64 * blocks - 8 + i) := std_logic_vector(bits(63 - 8 * i downto 56 - 8 * i));
    end loop;
    for b in r'range loop
      for i in 0 to 63 loop
        r(b)(511 - 8 * i downto 504 - 8 * i) := bytes(64 * b + i);
      end loop;
    end loop;
    return r;
  end function;

  function repeat(s : string; n : natural) return string is
    variable r : string(1 to s'length * n);
  begin
    for i in 0 to n - 1 loop
      r(i * s'length + 1 to (i + 1) * s'length) := s;
    end loop;
    return r;
  end function;

  function nth_prime(i : natural) return positive is
    variable count : natural := 0;
    variable p     : positive := 1;
    variable prime : boolean;
  begin
    loop
      p := p + 1;
      prime := true;
      for d in 2 to p - 1 loop
        exit when d * d > p;
        if p mod d = 0 then
          prime := false;
          exit;
        end if;
      end loop;
      if prime then
        if count = i then
          return p;
        end if;
        count := count + 1;
      end if;
    end loop;
  end function;

  function cube_root_constant(i : natural) return word_t is
    constant root : real := real(nth_prime(i)) ** (1.0 / 3.0);
    constant frac : real := root - floor(root);
  begin
    return to_unsigned(natural(floor(frac * 2.0 ** 16)), 16) & to_unsigned(natural(floor((frac * 2.0 ** 16
      - floor(frac * 2.0 ** 16)) * 2.0 ** 16)), 16);
  end function;
end package body;
