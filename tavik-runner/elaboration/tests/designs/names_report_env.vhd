-- Names in the texts of reports and assertions of a checker package, with the severity counted and the run
-- ended by std.env.stop from the bench's process.
package checker is
  procedure expect(constant good : in boolean; constant where : in string; constant what : in string);
end package;

package body checker is
  procedure expect(constant good : in boolean; constant where : in string; constant what : in string) is
  begin
    assert good report "check failed at " & where & ": " & what severity error;
    if good then
      report "check passed at " & where & ": " & what;
    end if;
  end procedure;
end package body;

use work.checker.all;

entity probe is
  generic (limit : natural);
  port (value : in natural);
end entity;

architecture rtl of probe is
begin
  watch : process (value)
  begin
    if value > 0 then
      expect(value <= limit, value'path_name, "value " & integer'image(value) & " limit " &
             integer'image(limit));
    end if;
  end process;
end architecture;

entity tb is
end entity;

architecture bench of tb is
  signal count : natural := 0;
begin
  probes : for n in 1 to 2 generate
    p : entity work.probe generic map (limit => n) port map (value => count);
  end generate;

  drive : process
  begin
    for step in 1 to 5 loop
      count <= step;
      wait for 1 ns;
      if step = 3 then
        report "stopping from " & drive'instance_name & " in " & step'path_name severity warning;
        std.env.stop;
      end if;
    end loop;
    report "never reached at " & drive'path_name severity failure;
    wait;
  end process;
end architecture;
