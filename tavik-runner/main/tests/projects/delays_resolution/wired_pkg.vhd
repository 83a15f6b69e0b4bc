package wired_pkg is
  type bits is array (natural range <>) of bit;
  function wired_and(v : bits) return bit;
  subtype wand_bit is wired_and bit;
  type int_vec is array (natural range <>) of integer;
  function sum_all(v : int_vec) return integer;
  subtype summed is sum_all integer;
end package wired_pkg;

package body wired_pkg is
  function wired_and(v : bits) return bit is
  begin
    for i in v'range loop
      if v(i) = '0' then
        return '0';
      end if;
    end loop;
    return '1';
  end function;

  function sum_all(v : int_vec) return integer is
    variable s : integer := 0;
  begin
    for i in v'range loop
      s := s + v(i);
    end loop;
    return s;
  end function;
end package body wired_pkg;
