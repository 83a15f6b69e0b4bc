library ieee;
use ieee.std_logic_1164.all;

package cfg_pkg is
  type bus_cfg_t is record
    name      : string(1 to 6);
    width     : positive;
    period    : time;
    base      : std_logic_vector(15 downto 0);
    lanes     : integer_vector(0 to 3);
  end record;
  type cfg_arr is array (natural range <>) of bus_cfg_t;
  constant DEFAULT_CFG : bus_cfg_t;
  constant ALL_CFGS : cfg_arr;
  constant N_LANES : natural;

  function max_of(v : integer_vector) return integer;
  subtype max_int is max_of integer;
  -- element resolution: each element of the vector is resolved on its own
  subtype lane_vec is (max_of) integer_vector;
  function sum_all(v : integer_vector) return integer;
  subtype sum_int is sum_all integer;
end package;

package body cfg_pkg is
  function mk(nm : string; w : positive; p : time) return bus_cfg_t is
    variable r : bus_cfg_t;
  begin
    r.name := (others => '.');
    r.name(1 to nm'length) := nm;
    r.width := w;
    r.period := p;
    r.base := (others => '0');
    r.base(w - 1) := '1';
    r.lanes := (w, w / 2, w / 4, w / 8);
    return r;
  end function;

  constant DEFAULT_CFG : bus_cfg_t := mk("apb", 8, 10 ns);
  constant N_LANES : natural := DEFAULT_CFG.lanes'length;
  constant ALL_CFGS : cfg_arr := (DEFAULT_CFG, mk("axi4", 16, 4 ns), mk("wbone", 12, 8 ns));

  function max_of(v : integer_vector) return integer is
    variable m : integer := integer'low;
  begin
    for i in v'range loop
      if v(i) > m then m := v(i); end if;
    end loop;
    return m;
  end function;

  function sum_all(v : integer_vector) return integer is
    variable s : integer := 0;
  begin
    for i in v'range loop
      s := s + v(i);
    end loop;
    return s;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use work.cfg_pkg.all;

entity agent is
  generic (cfg : bus_cfg_t; id : natural);
  port (lanes : out lane_vec(0 to 3); votes : out sum_int := 0; busy : out max_int := 0);
end entity;

architecture a of agent is
begin
  process
  begin
    lanes <= (others => 0);
    votes <= 0;
    busy <= 0;
    wait for cfg.period;
    lanes <= cfg.lanes;
    votes <= id + 1;
    busy <= cfg.width;
    wait for cfg.period * 3;
    lanes(id) <= 100 + id;
    votes <= 0;
    busy <= 0;
    wait;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use work.cfg_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  signal lanes : lane_vec(0 to 3);
  signal votes : sum_int := 0;
  signal busy  : max_int;
  function img(v : integer_vector) return string is
  begin
    if v'length = 0 then return ""; end if;
    if v'length = 1 then return integer'image(v(v'low)); end if;
    return integer'image(v(v'low)) & "," & img(v(v'low + 1 to v'high));
  end function;
begin
  g : for i in ALL_CFGS'range generate
    u : entity work.agent generic map (cfg => ALL_CFGS(i), id => i) port map (lanes, votes, busy);
  end generate;

  process
  begin
    report "default " & DEFAULT_CFG.name & " width " & integer'image(DEFAULT_CFG.width) & " base " & to_hstring(DEFAULT_CFG.base) & " lanes " & integer'image(N_LANES);
    for i in ALL_CFGS'range loop
      report ALL_CFGS(i).name & " " & time'image(ALL_CFGS(i).period) & " " & img(ALL_CFGS(i).lanes) & " eq_default " & boolean'image(ALL_CFGS(i) = DEFAULT_CFG);
    end loop;
    for t in 1 to 8 loop
      wait on lanes, votes, busy;
      report "t=" & time'image(now) & " lanes " & img(lanes) & " votes " & integer'image(votes) & " busy " & integer'image(busy);
    end loop;
    wait;
  end process;
end architecture;
