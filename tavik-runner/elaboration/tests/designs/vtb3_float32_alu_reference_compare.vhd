-- A float32 ALU model checked against real arithmetic and against bit patterns known from IEEE 754:
-- add, subtract, multiply, divide, compare, classification, conversions and text forms.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.fixed_float_types.all;
use ieee.float_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  type op_t is (op_add, op_sub, op_mul, op_div);
  type vector_t is record
    op : op_t;
    a, b : real;
    bits : std_ulogic_vector(31 downto 0);
  end record;
  type vector_list is array (positive range <>) of vector_t;
  constant vectors : vector_list := (
    (op_add, 1.5, 2.25, x"40700000"),
    (op_add, -0.75, 0.125, x"BF200000"),
    (op_sub, 10.0, 0.5, x"41180000"),
    (op_sub, 3.0, 3.0, x"00000000"),
    (op_mul, -2.5, 4.0, x"C1200000"),
    (op_mul, 0.1, 10.0, x"3F800000"),
    (op_div, 1.0, 3.0, x"3EAAAAAB"),
    (op_div, -7.0, 0.25, x"C1E00000"),
    (op_add, 16777216.0, 1.0, x"4B800000"),
    (op_mul, 1.0e20, 1.0e20, x"7F800000"));

  function apply(op : op_t; a, b : float32) return float32 is
  begin
    case op is
      when op_add => return a + b;
      when op_sub => return a - b;
      when op_mul => return a * b;
      when op_div => return a / b;
    end case;
  end function;
begin
  process
    variable fa, fb, fr : float32;
    variable errors, passed : natural := 0;
    variable expected : float32;

    procedure check(cond : boolean; what : string) is
    begin
      if cond then
        passed := passed + 1;
      else
        errors := errors + 1;
        report "FAIL " & what severity error;
      end if;
    end procedure;
  begin
    for i in vectors'range loop
      fa := to_float(vectors(i).a);
      fb := to_float(vectors(i).b);
      fr := apply(vectors(i).op, fa, fb);
      expected := to_float(vectors(i).bits);
      check(to_sulv(fr) = vectors(i).bits, op_t'image(vectors(i).op) & " " & integer'image(i) & ": got " &
            to_hstring(fr) & " expected " & to_hstring(vectors(i).bits));
      if not isnan(fr) and fr /= pos_inffp then
        check(abs (to_real(fr) - to_real(expected)) < 1.0e-6, "real value " & integer'image(i));
      end if;
    end loop;

    -- Classification of special results.
    fr := to_float(1.0) / to_float(0.0);
    check(classfp(fr) = pos_inf, "1/0 is +inf, got " & valid_fpstate'image(classfp(fr)));
    fr := to_float(0.0) / to_float(0.0);
    check(isnan(fr), "0/0 is nan");
    check(not (fr = fr), "nan is unequal to itself");
    fr := neg_zerofp;
    check(classfp(fr) = neg_zero, "negative zero class");
    check(fr = zerofp, "-0 = +0");
    fr := to_float(1.0e-40);
    check(classfp(fr) = pos_denormal, "1e-40 is denormal, got " & valid_fpstate'image(classfp(fr)));

    -- Ordering of a few values, with the built-in relations and maximum/minimum.
    fa := to_float(-3.25);
    fb := to_float(2.0);
    check(fa < fb and fb > fa and fa <= fa and fb >= fa and fa /= fb, "ordering");
    check(maximum(fa, fb) = fb and minimum(fa, fb) = fa, "maximum/minimum");
    check(abs (fa) = to_float(3.25) and -fa = to_float(3.25), "abs and negation");

    -- Conversions.
    check(to_integer(to_float(7.5)) = 8 and to_integer(to_float(-2.5)) = -2, "to_integer rounds to even: " &
          integer'image(to_integer(to_float(7.5))) & " " & integer'image(to_integer(to_float(-2.5))));
    check(to_integer(to_float(100)) = 100, "integer round trip");
    check(to_real(to_float(to_signed(-1234, 16))) = -1234.0, "signed to float");
    check(to_integer(unsigned'(to_unsigned(to_float(300.7), 12))) = 301, "float to unsigned");

    -- Text forms.
    check(to_string(to_float(-2.5)) = "1:10000000:01000000000000000000000", "to_string -2.5: " &
          to_string(to_float(-2.5)));
    check(to_hstring(to_float(0.1)) = "3DCCCCCD", "to_hstring 0.1: " & to_hstring(to_float(0.1)));
    check(to_ostring(to_float(1.0)) = "07740000000", "to_ostring 1.0: " & to_ostring(to_float(1.0)));
    fr := from_string("0:10000001:10000000000000000000000", fr);
    check(to_real(fr) = 6.0, "from_string 6.0: " & real'image(to_real(fr)));

    report "float32 vectors: passed " & integer'image(passed) & ", failed " & integer'image(errors);
    wait;
  end process;
end architecture;
