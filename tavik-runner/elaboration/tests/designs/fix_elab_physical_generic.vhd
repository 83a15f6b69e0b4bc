-- A generic of a user-defined physical type: 'IMAGE, 'POS, arithmetic at elaboration and a generate.
package measures is
  type distance is range 0 to 1000000
    units
      mm;
      cm = 10 mm;
      m = 100 cm;
    end units;
end;

use work.measures.all;

entity track is
  generic (len : distance := 2 m + 5 cm; step : distance := 50 cm);
end;

architecture rtl of track is
  constant steps : natural := len / step;
begin
  g : for i in 1 to steps generate
    p : process begin
      wait for i * 1 ns;
      report "step " & integer'image(i) & " at " & distance'image(step * i);
      wait;
    end process;
  end generate;
  process begin
    report "len " & distance'image(len) & " pos " & integer'image(distance'pos(len)) & " steps " &
           integer'image(steps) & " rest " & distance'image(len - step * steps);
    wait;
  end process;
end;

use work.measures.all;

entity tb is end;

architecture a of tb is
begin
  t : entity work.track;
end;
