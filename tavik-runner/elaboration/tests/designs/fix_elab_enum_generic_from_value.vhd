-- Enumeration generics read with 'VALUE from string generics, and their 'POS, 'IMAGE and successors.
package modes is
  type mode_t is (idle, fast, slow, burst);
end;

use work.modes.all;

entity unit is
  generic (mode_name : string := "fast"; mode : mode_t := mode_t'value(mode_name));
end;

architecture rtl of unit is
  function following(m : mode_t) return mode_t is
  begin
    if m = mode_t'right then
      return mode_t'left;
    end if;
    return mode_t'rightof(m);
  end;
  constant next_mode : mode_t := following(mode);
  constant rank : natural := mode_t'pos(mode);
begin
  sel : if mode = burst generate
    assert false report "burst unit, rank " & integer'image(rank) severity note;
  else generate
    assert false report mode_t'image(mode) & " then " & mode_t'image(next_mode) & " rank " &
                        integer'image(rank) severity note;
  end generate;
end;

use work.modes.all;

entity tb is end;

architecture a of tb is
begin
  u0 : entity work.unit;
  u1 : entity work.unit generic map (mode_name => " SLOW ");
  u2 : entity work.unit generic map (mode_name => "Burst");
  u3 : entity work.unit generic map (mode => idle);
end;
