-- Generic subprograms of a protected type that read and write the object's variables themselves, their
-- instances declared in the type's declaration and in its body.
package scale_pkg is
  type scaler_t is protected
    procedure set_factor(f : integer);
    impure function scaled generic (type t; function conv(x : t) return integer) parameter (x : t) return integer;
    function char_code(c : character) return integer;
    function scaled_char is new scaled generic map (t => character, conv => char_code);
    procedure accumulate generic (type t; function conv(x : t) return integer) parameter (x : t);
    procedure accumulate_bool is new accumulate generic map (t => boolean, conv => boolean'pos);
    impure function via_body(r : real) return integer;
    impure function total return integer;
  end protected;
end package;

package body scale_pkg is
  type scaler_t is protected body
    variable factor : integer := 1;
    variable acc : integer := 0;

    procedure set_factor(f : integer) is
    begin
      factor := f;
    end procedure;

    impure function scaled generic (type t; function conv(x : t) return integer) parameter (x : t) return integer is
    begin
      return conv(x) * factor;
    end function;

    function char_code(c : character) return integer is
    begin
      return character'pos(c);
    end function;

    procedure accumulate generic (type t; function conv(x : t) return integer) parameter (x : t) is
    begin
      acc := acc + conv(x) * factor;
    end procedure;

    function round_real(r : real) return integer is
    begin
      return integer(r);
    end function;

    function scaled_real is new scaled generic map (t => real, conv => round_real);
    procedure accumulate_real is new accumulate generic map (t => real, conv => round_real);

    impure function via_body(r : real) return integer is
    begin
      accumulate_real(r);
      return scaled_real(r);
    end function;

    impure function total return integer is
    begin
      return acc;
    end function;
  end protected body;
end package body;

use work.scale_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  shared variable s1, s2 : scaler_t;
begin
  process
  begin
    s1.set_factor(3);
    s2.set_factor(-2);
    report "chars " & integer'image(s1.scaled_char('A')) & " " & integer'image(s2.scaled_char('A'));
    s1.accumulate_bool(true);
    s1.accumulate_bool(false);
    s2.accumulate_bool(true);
    report "reals " & integer'image(s1.via_body(2.6)) & " " & integer'image(s2.via_body(-1.4));
    report "totals " & integer'image(s1.total) & " " & integer'image(s2.total);
    wait;
  end process;
end architecture;
