-- A generic array of records: one generate body per element, each reading its fields.
package chans is
  type channel is record
    id : natural;
    width : positive;
    enabled : boolean;
  end record;
  type channel_list is array (natural range <>) of channel;
  function count_enabled(l : channel_list) return natural;
end;

package body chans is
  function count_enabled(l : channel_list) return natural is
    variable n : natural := 0;
  begin
    for i in l'range loop
      if l(i).enabled then
        n := n + 1;
      end if;
    end loop;
    return n;
  end;
end;

use work.chans.all;

entity hub is
  generic (list : channel_list);
end;

architecture rtl of hub is
  constant active : natural := count_enabled(list);
begin
  g : for i in list'range generate
    on_channel : if list(i).enabled generate
      signal data : bit_vector(list(i).width - 1 downto 0);
    begin
      p : process begin
        wait for (list(i).id + 1) * 1 ns;
        report "channel " & integer'image(list(i).id) & " width " & integer'image(data'length) & " of " &
               integer'image(active) & " active";
        wait;
      end process;
    end generate;
  end generate;
end;

use work.chans.all;

entity tb is end;

architecture a of tb is
  constant setup : channel_list := ((id => 3, width => 8, enabled => true), (id => 1, width => 2, enabled => false),
                                    (id => 0, width => 16, enabled => true), (id => 7, width => 1, enabled => true));
begin
  h : entity work.hub generic map (list => setup);
end;
