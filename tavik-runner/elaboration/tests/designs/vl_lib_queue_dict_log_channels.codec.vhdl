library ieee;
use ieee.std_logic_1164.all;

package codec_pkg is
  function encode(value : integer) return string;
  function decode(code : string) return integer;
  function encode(value : boolean) return string;
  function decode(code : string) return boolean;
  function encode(value : std_ulogic_vector) return string;
  function decode(code : string) return std_ulogic_vector;
  function encode_real(value : real) return string;
  function encode_time(value : time) return string;
end package;

package body codec_pkg is
  function encode(value : integer) return string is
    variable r : string(1 to 4);
    variable v : integer := value;
    variable b : natural;
  begin
    -- Little-endian bytes of the two's complement value.
    for i in 1 to 4 loop
      b := v mod 256;
      r(i) := character'val(b);
      v := (v - b) / 256;
    end loop;
    return r;
  end function;

  function decode(code : string) return integer is
    alias c : string(1 to 4) is code;
    variable r : integer;
  begin
    r := character'pos(c(4));
    if r > 127 then
      r := r - 256;
    end if;
    for i in 3 downto 1 loop
      r := r * 256 + character'pos(c(i));
    end loop;
    return r;
  end function;

  function encode(value : boolean) return string is
  begin
    if value then
      return "T";
    end if;
    return "F";
  end function;

  function decode(code : string) return boolean is
  begin
    return code(code'left) = 'T';
  end function;

  function encode(value : std_ulogic_vector) return string is
    variable r : string(1 to value'length);
    alias v : std_ulogic_vector(1 to value'length) is value;
  begin
    for i in r'range loop
      r(i) := character'val(std_ulogic'pos(v(i)) + character'pos('a'));
    end loop;
    return encode(value'left) & encode(value'right) & encode(boolean'(value'ascending)) & r;
  end function;

  function decode(code : string) return std_ulogic_vector is
    constant l : integer := decode(code(code'left to code'left + 3));
    constant r : integer := decode(code(code'left + 4 to code'left + 7));
    constant asc : boolean := decode(code(code'left + 8 to code'left + 8));
    constant body_c : string(1 to code'length - 9) := code(code'left + 9 to code'right);
    variable up : std_ulogic_vector(l to r);
    variable dn : std_ulogic_vector(l downto r);
  begin
    if asc then
      for i in body_c'range loop
        up(l + i - 1) := std_ulogic'val(character'pos(body_c(i)) - character'pos('a'));
      end loop;
      return up;
    end if;
    for i in body_c'range loop
      dn(l - i + 1) := std_ulogic'val(character'pos(body_c(i)) - character'pos('a'));
    end loop;
    return dn;
  end function;

  function encode_real(value : real) return string is
  begin
    return real'image(value);
  end function;

  function encode_time(value : time) return string is
  begin
    return time'image(value);
  end function;
end package body;
