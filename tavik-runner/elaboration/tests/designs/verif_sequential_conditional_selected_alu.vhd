library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  type op_t is (op_add, op_sub, op_and, op_or, op_shl, op_cmp);
  signal op : op_t := op_add;
  signal a, b : signed(7 downto 0) := (others => '0');
  signal y : signed(7 downto 0);
  signal flags : std_logic_vector(1 downto 0);
  signal code : std_logic_vector(2 downto 0);
  signal cls : string(1 to 4);

  function ref(o : op_t; x, z : integer) return integer is
  begin
    case o is
      when op_add => return x + z;
      when op_sub => return x - z;
      when op_and => return to_integer(to_signed(x, 8) and to_signed(z, 8));
      when op_or  => return to_integer(to_signed(x, 8) or to_signed(z, 8));
      when op_shl => return to_integer(shift_left(to_signed(x, 8), z mod 8));
      when op_cmp => if x < z then return -1; elsif x = z then return 0; else return 1; end if;
    end case;
  end function;
begin
  alu : process (op, a, b)
    variable r : signed(7 downto 0);
    variable wide : signed(8 downto 0);
  begin
    with op select
      r := a + b                            when op_add,
           a - b                            when op_sub,
           a and b                          when op_and,
           a or b                           when op_or,
           shift_left(a, to_integer(unsigned(b(2 downto 0)))) when op_shl,
           to_signed(-1, 8)                 when others;
    if op = op_cmp then
      r := to_signed(-1, 8) when a < b else
           to_signed(0, 8)  when a = b else
           to_signed(1, 8);
    end if;
    y <= r;
    wide := resize(a, 9) + resize(b, 9);
    flags <= "11" when r = 0 and op = op_add and wide(8) /= wide(7) else
             "10" when r = 0 else
             "01" when r < 0 else
             "00";
  end process;

  classify : process (y)
  begin
    code <= std_logic_vector(y(7 downto 5));
  end process;

  decode : process (code)
  begin
    with code select ? cls <=
      "pos " when "0--",
      "neg1" when "111",
      "neg " when others;
  end process;

  stim : process
    type vec_t is record
      o : op_t;
      x, z : integer;
    end record;
    type vec_list is array (natural range <>) of vec_t;
    constant vecs : vec_list := ((op_add, 3, 4), (op_add, 100, 50), (op_add, -128, -128), (op_sub, 5, 9),
                                 (op_and, 12, 10), (op_or, 12, 3), (op_shl, 3, 4), (op_shl, -1, 7),
                                 (op_cmp, 4, 9), (op_cmp, -3, -3), (op_cmp, 9, -9));
    variable expected : signed(7 downto 0);
  begin
    for i in vecs'range loop
      op <= vecs(i).o;
      a <= to_signed(vecs(i).x, 8);
      b <= to_signed(vecs(i).z, 8);
      wait for 1 ns;
      expected := to_signed(ref(vecs(i).o, vecs(i).x, vecs(i).z), 16)(7 downto 0);
      assert y = expected
        report op_t'image(vecs(i).o) & " gave " & integer'image(to_integer(y)) & " expected " & integer'image(to_integer(expected))
        severity error;
      report op_t'image(vecs(i).o) & "(" & integer'image(vecs(i).x) & "," & integer'image(vecs(i).z) & ") = "
        & integer'image(to_integer(y)) & " flags " & to_string(flags) & " class " & cls;
    end loop;
    wait;
  end process;
end architecture;
