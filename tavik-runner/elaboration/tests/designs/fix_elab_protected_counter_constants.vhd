-- Constants of several instances drawn at elaboration from one shared protected counter: the instances
-- are elaborated in the order of their statements, depth first.
package ids is
  type counter is protected
    impure function next_id(tag : string) return natural;
  end protected;
  shared variable ids : counter;
end;

package body ids is
  type counter is protected body
    variable count : natural := 0;
    impure function next_id(tag : string) return natural is
    begin
      count := count + 1;
      report "id " & integer'image(count) & " for " & tag;
      return count;
    end;
  end protected body;
end;

use work.ids.all;

entity unit is
  generic (tag : string);
end;

architecture rtl of unit is
  constant id : natural := ids.next_id(tag);
begin
  process begin
    wait for id * 1 ns;
    report tag & " has " & integer'image(id);
    wait;
  end process;
end;

entity pair is
  generic (tag : string);
end;

architecture rtl of pair is
begin
  a : entity work.unit generic map (tag => tag & ".a");
  b : entity work.unit generic map (tag => tag & ".b");
end;

use work.ids.all;

entity tb is end;

architecture a of tb is
  constant first : natural := ids.next_id("tb");
begin
  p0 : entity work.pair generic map (tag => "p0");
  u : entity work.unit generic map (tag => "u");
  g : for i in 1 to 2 generate
    p : entity work.pair generic map (tag => "g" & integer'image(i));
  end generate;
end;
