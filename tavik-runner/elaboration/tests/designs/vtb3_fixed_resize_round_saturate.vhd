-- A checking model for a fixed-point scaler: every resize of sfixed and ufixed with each rounding and
-- overflow style is compared with a reference computed in real, and the text forms are checked.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.fixed_float_types.all;
use ieee.fixed_pkg.all;
use ieee.math_real.all;

entity tb is
end entity;

architecture bench of tb is
  type tally_t is protected
    procedure add(ok : boolean);
    impure function checks return natural;
    impure function errors return natural;
  end protected;
  type tally_t is protected body
    variable n, bad : natural := 0;
    procedure add(ok : boolean) is
    begin
      n := n + 1;
      if not ok then
        bad := bad + 1;
      end if;
    end procedure;
    impure function checks return natural is
    begin
      return n;
    end function;
    impure function errors return natural is
    begin
      return bad;
    end function;
  end protected body;
  shared variable tally : tally_t;

  procedure expect(what : string; got, expected : real) is
  begin
    tally.add(abs (got - expected) <= 1.0e-9);
    if abs (got - expected) > 1.0e-9 then
      report what & ": got " & real'image(got) & ", expected " & real'image(expected) severity error;
    end if;
  end procedure;

  procedure expect(what : string; got, expected : string) is
  begin
    tally.add(got = expected);
    if got /= expected then
      report what & ": got """ & got & """, expected """ & expected & """" severity error;
    end if;
  end procedure;

  -- Reference: round to a multiple of 2**lsb (nearest, ties to even, or toward minus infinity) and
  -- saturate or wrap into the range of a signed format high downto lsb.
  function ref_resize(x : real; high, lsb : integer; sat, nearest : boolean; signed_fmt : boolean) return real is
    variable q, lo, hi, span, r : real;
  begin
    q := x / 2.0 ** lsb;
    if nearest then
      r := round(q);
      if abs (q - floor(q) - 0.5) < 1.0e-12 then
        -- A tie goes to the even neighbour.
        r := floor(q);
        if r mod 2.0 /= 0.0 then
          r := r + 1.0;
        end if;
      end if;
    else
      r := floor(q);
    end if;
    if signed_fmt then
      lo := -(2.0 ** (high - lsb));
      hi := 2.0 ** (high - lsb) - 1.0;
    else
      lo := 0.0;
      hi := 2.0 ** (high - lsb + 1) - 1.0;
    end if;
    span := hi - lo + 1.0;
    if r > hi or r < lo then
      if sat then
        if r > hi then r := hi; else r := lo; end if;
      else
        r := r - span * floor((r - lo) / span);
      end if;
    end if;
    return r * 2.0 ** lsb;
  end function;

  type real_list is array (natural range <>) of real;
  constant inputs : real_list := (0.0, 1.0, -1.0, 2.3125, -2.3125, 3.96875, -4.0, 7.5, -7.53125,
                                  0.15625, 0.09375, -0.09375, 5.4375, -5.46875, 3.999);
begin
  main : process
    variable wide : sfixed(5 downto -6);
    variable narrow : sfixed(2 downto -3);
    variable uwide : ufixed(5 downto -6);
    variable unarrow : ufixed(2 downto -3);
    variable sum : sfixed(6 downto -6);
    variable prod : sfixed(11 downto -12);
    variable back : real;
  begin
    for i in inputs'range loop
      wide := to_sfixed(inputs(i), wide);
      -- The input itself must survive when it fits in six fraction bits.
      expect("wide " & real'image(inputs(i)), to_real(wide), ref_resize(inputs(i), 5, -6, true, true, true));
      narrow := resize(wide, narrow'high, narrow'low);
      expect("round+sat " & to_string(wide), to_real(narrow), ref_resize(to_real(wide), 2, -3, true, true, true));
      narrow := resize(wide, narrow'high, narrow'low, fixed_wrap, fixed_truncate);
      expect("trunc+wrap " & to_string(wide), to_real(narrow), ref_resize(to_real(wide), 2, -3, false, false, true));
      narrow := resize(wide, narrow, fixed_saturate, fixed_truncate);
      expect("trunc+sat " & to_string(wide), to_real(narrow), ref_resize(to_real(wide), 2, -3, true, false, true));
      if inputs(i) >= 0.0 then
        uwide := to_ufixed(inputs(i), uwide);
        unarrow := resize(uwide, unarrow);
        expect("u round+sat " & to_string(uwide), to_real(unarrow), ref_resize(to_real(uwide), 2, -3, true, true, false));
        unarrow := resize(uwide, unarrow, fixed_wrap, fixed_round);
        expect("u round+wrap " & to_string(uwide), to_real(unarrow), ref_resize(to_real(uwide), 2, -3, false, true, false));
      end if;
    end loop;

    -- Full-precision arithmetic grows the result; resizing it back is checked the same way.
    wide := to_sfixed(-3.5, wide);
    sum := wide + to_sfixed(29.984375, wide);
    expect("sum", to_real(sum), 26.484375);
    expect("sum range", integer'image(sum'left) & " " & integer'image(sum'right), "6 -6");
    prod := to_sfixed(-3.5, wide) * to_sfixed(2.25, wide);
    expect("product", to_real(prod), -7.875);
    expect("product range", integer'image(prod'left) & " " & integer'image(prod'right), "11 -12");
    back := to_real(resize(prod, narrow));
    expect("product saturates low", back, -4.0);
    back := to_real(resize(to_sfixed(12.0, wide) * to_sfixed(1.5, wide), narrow));
    expect("product saturates", back, 3.875);

    -- Text forms of the formats.
    narrow := to_sfixed(-2.625, narrow);
    expect("to_string", to_string(narrow), "101.011");
    expect("to_hstring", to_hstring(narrow), "D.6");
    expect("to_ostring", to_ostring(narrow), "5.3");
    unarrow := to_ufixed(5.375, unarrow);
    expect("u to_string", to_string(unarrow), "101.011");
    expect("u to_hstring", to_hstring(unarrow), "5.6");
    expect("from string", to_string(from_string("011.101", narrow)), "011.101");
    expect("from_string real", to_real(from_string("110.100", narrow)), -1.5);
    expect("to_slv", to_string(to_slv(narrow)), "101011");
    expect("integer to sfixed", to_real(to_sfixed(-3, 4, 0)), -3.0);
    expect("to_integer rounds", integer'image(to_integer(to_sfixed(2.5, wide))) & " " &
           integer'image(to_integer(to_sfixed(-2.75, wide))), "2 -3");
    expect("compare", boolean'image(to_sfixed(1.5, wide) > to_sfixed(1.25, narrow)) & " " &
           boolean'image(to_sfixed(-0.125, narrow) = to_sfixed(-0.125, wide)), "true true");
    expect("abs/neg", to_real(abs (to_sfixed(-4.0, narrow))) , 4.0);

    report "fixed checks: " & integer'image(tally.checks) & ", errors: " & integer'image(tally.errors);
    assert tally.errors = 0 report "fixed model mismatches" severity failure;
    wait;
  end process;
end architecture;
