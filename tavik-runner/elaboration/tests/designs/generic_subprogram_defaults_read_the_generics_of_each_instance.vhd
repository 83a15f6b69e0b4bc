-- The default of a generic subprogram's parameter may read the earlier generics of its package: each
-- instance's calls see that instance's values, also when the actual declares another default.
package scaler_pkg is
  generic (
    BASE : natural;
    STEP : natural := BASE * 2;
    type t;
    function scale(x : t; factor : natural := STEP + 1) return t;
    function img(x : t) return string
  );
  function scaled(x : t) return string;
  function scaled_by_base(x : t) return string;
end package;

package body scaler_pkg is
  function scaled(x : t) return string is
  begin
    return img(scale(x));
  end function;
  function scaled_by_base(x : t) return string is
  begin
    return img(scale(factor => BASE, x => x));
  end function;
end package body;

package helpers is
  function times(x : integer; k : natural := 100) return integer;
  function repeat(s : string; k : natural) return string;
  function iimg(x : integer) return string;
  function simg(s : string) return string;
end package;

package body helpers is
  function times(x : integer; k : natural := 100) return integer is
  begin
    return x * k;
  end function;
  function repeat(s : string; k : natural) return string is
  begin
    if k = 0 then
      return "";
    end if;
    return s & repeat(s, k - 1);
  end function;
  function iimg(x : integer) return string is
  begin
    return integer'image(x);
  end function;
  function simg(s : string) return string is
  begin
    return "'" & s & "'";
  end function;
end package body;

use work.helpers.all;
package lib_scaler is new work.scaler_pkg generic map (BASE => 1, t => integer, scale => times, img => iimg);

entity tb is
end entity;

use work.helpers.all;
architecture sim of tb is
  package a3 is new work.scaler_pkg generic map (BASE => 3, t => integer, scale => times, img => iimg);
  package a5 is new work.scaler_pkg generic map (BASE => 5, STEP => 1, t => integer, scale => times, img => iimg);
  package s2 is new work.scaler_pkg generic map (BASE => 2, t => string, scale => repeat, img => simg);
begin
  process
    package p4 is new work.scaler_pkg generic map (4, 0, integer, times, iimg);
  begin
    report "lib " & work.lib_scaler.scaled(10) & " " & work.lib_scaler.scaled_by_base(10);
    report "a3 " & a3.scaled(10) & " " & a3.scaled_by_base(10);
    report "a5 " & a5.scaled(10) & " " & a5.scaled_by_base(10);
    report "s2 " & s2.scaled("ab") & " " & s2.scaled_by_base("ab");
    report "p4 " & p4.scaled(10) & " " & p4.scaled_by_base(10);
    wait;
  end process;
end architecture;
