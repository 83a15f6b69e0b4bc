-- Generic types and generic subprograms of design entities, instantiated with other actuals each time.
package images is
  function int_image(x : integer) return string;
  function bool_image(x : boolean) return string;
end package;

package body images is
  function int_image(x : integer) return string is
  begin
    return "#" & integer'image(x);
  end function;

  function bool_image(x : boolean) return string is
  begin
    if x then
      return "yes";
    end if;
    return "no";
  end function;
end package body;

entity show is
  generic (type t; init : t; function to_str(x : t) return string; title : string := "value");
end entity;

architecture a of show is
  type pair_t is array (0 to 1) of t;
  signal s : t := init;
  signal pair : pair_t;
  constant copy : t := init;
  function twice(x : t) return string is
  begin
    return to_str(x) & "," & to_str(x);
  end function;
begin
  process
    variable v : t;
  begin
    v := copy;
    report title & " " & to_str(s) & " " & to_str(v) & " " & twice(pair(1));
    wait;
  end process;
end architecture;

use work.images.all;

entity tb is
end entity;

architecture a of tb is
begin
  u1 : entity work.show generic map (t => integer, init => 5, to_str => int_image);
  u2 : entity work.show generic map (t => boolean, init => true, to_str => bool_image, title => "flag");
  u3 : entity work.show generic map (t => integer, init => -3, to_str => int_image, title => "again");
end architecture;
