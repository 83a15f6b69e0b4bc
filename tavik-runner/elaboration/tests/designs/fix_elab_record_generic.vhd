-- Records of generics: fields give constants, port bounds and generate ranges.
package cfg_pkg is
  type config is record
    width : positive;
    lanes : natural;
    name : string(1 to 4);
    gain : real;
  end record;
  constant default_config : config := (width => 8, lanes => 2, name => "base", gain => 1.5);
  function scaled(c : config; k : natural) return config;
end;

package body cfg_pkg is
  function scaled(c : config; k : natural) return config is
    variable r : config := c;
  begin
    r.width := c.width * k;
    r.lanes := c.lanes + k;
    return r;
  end;
end;

use work.cfg_pkg.all;

entity sub is
  generic (cfg : config := default_config; start : natural := 0);
  port (d : in bit_vector(cfg.width - 1 downto 0) := (others => '0'));
end;

architecture rtl of sub is
  constant bits : natural := cfg.width * cfg.lanes;
begin
  g : for lane in 0 to cfg.lanes - 1 generate
    p : process begin
      wait for (start + lane + 1) * 1 ns;
      report cfg.name & " lane " & integer'image(lane) & " of " & integer'image(cfg.lanes) & " bits " &
             integer'image(bits) & " d'length " & integer'image(d'length) & " gain " & real'image(cfg.gain);
      wait;
    end process;
  end generate;
end;

use work.cfg_pkg.all;

entity tb is end;

architecture a of tb is
  constant wide : config := scaled(default_config, 2);
begin
  u0 : entity work.sub;
  u1 : entity work.sub generic map (cfg => (width => 3, lanes => 1, name => "tiny", gain => 0.5), start => 10);
  u2 : entity work.sub generic map (cfg => (width => wide.width, lanes => wide.lanes, name => "wide",
                                            gain => wide.gain * 2.0), start => 20);
end;
