-- Constants of a process that give the static names of its targets read other constants of the process:
-- a record computed by a function of the process, and a vector whose value analysis knows, passed to
-- another function of the process that reads the record too.
entity tb is
end entity;

architecture sim of tb is
  type lane_config is record
    first : natural;
    width : natural;
  end record;
  signal lanes : bit_vector(0 to 7);
begin
  process
    function config_for(n : natural) return lane_config is
    begin
      return (first => n * 2, width => 2);
    end function;
    constant config : lane_config := config_for(2);
    constant pattern : bit_vector(0 to 1) := "11";
    function after_group(v : bit_vector) return natural is
    begin
      return v'length + config.first;
    end function;
    constant marker : natural := after_group(pattern);
  begin
    lanes(config.first to config.first + config.width - 1) <= pattern;
    lanes(marker) <= '1';
    wait for 1 ns;
    report to_string(lanes);
    wait;
  end process;
end architecture;
