library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package mem_pkg is
  type byte_file_t is file of character;

  function log2ceil(n : natural) return natural;
  function bin2gray(b : unsigned) return std_logic_vector;
  function gray2bin(g : std_logic_vector) return unsigned;
  function bool_to_sl(b : boolean) return std_logic;
  function max(a, b : natural) return natural;
end package;

package body mem_pkg is
  function log2ceil(n : natural) return natural is
  begin
    if n <= 1 then
      return 0;
    end if;
    return 1 + log2ceil((n + 1) / 2);
  end function;

  function bin2gray(b : unsigned) return std_logic_vector is
  begin
    return std_logic_vector(b xor shift_right(b, 1));
  end function;

  function gray2bin(g : std_logic_vector) return unsigned is
    variable b : unsigned(g'length - 1 downto 0);
    alias ga : std_logic_vector(g'length - 1 downto 0) is g;
  begin
    b(b'high) := ga(ga'high);
    for i in b'high - 1 downto 0 loop
      b(i) := b(i + 1) xor ga(i);
    end loop;
    return b;
  end function;

  function bool_to_sl(b : boolean) return std_logic is
  begin
    if b then return '1'; end if;
    return '0';
  end function;

  function max(a, b : natural) return natural is
  begin
    if a > b then return a; end if;
    return b;
  end function;
end package body;
