-- A four-value logic type resolved through a table, driven by tri-state buffers generated per bit.
package mvl4_pkg is
  type mvl4 is ('X', '0', '1', 'Z');
  type mvl4_ulogic_vector is array (natural range <>) of mvl4;
  function resolve_mvl4 (s : mvl4_ulogic_vector) return mvl4;
  subtype mvl4_logic is resolve_mvl4 mvl4;
  type mvl4_logic_vector is array (natural range <>) of mvl4_logic;
  function to_str (v : mvl4_logic_vector) return string;
end;
package body mvl4_pkg is
  type table is array (mvl4, mvl4) of mvl4;
  constant resolution_table : table :=
    -- 'X' '0' '1' 'Z'
    (('X', 'X', 'X', 'X'),   -- 'X'
     ('X', '0', 'X', '0'),   -- '0'
     ('X', 'X', '1', '1'),   -- '1'
     ('X', '0', '1', 'Z'));  -- 'Z'
  function resolve_mvl4 (s : mvl4_ulogic_vector) return mvl4 is
    variable result : mvl4 := 'Z';
  begin
    for index in s'range loop
      result := resolution_table(result, s(index));
      exit when result = 'X';
    end loop;
    return result;
  end;
  function to_str (v : mvl4_logic_vector) return string is
    variable r : string(1 to v'length);
    variable k : positive := 1;
  begin
    for i in v'range loop
      r(k) := mvl4'image(v(i))(2);
      k := k + 1;
    end loop;
    return r;
  end;
end;
use work.mvl4_pkg.all;
entity tri_buf is
  port (a : in mvl4; en : in bit; y : out mvl4_logic);
end;
architecture a of tri_buf is
begin
  y <= a when en = '1' else 'Z';
end;
use work.mvl4_pkg.all;
entity tb is end;
architecture a of tb is
  signal bus_v : mvl4_logic_vector(0 to 3);
  signal a : mvl4_ulogic_vector(0 to 3) := "01Z1";
  signal b : mvl4_ulogic_vector(0 to 3) := "0011";
  signal ea, eb : bit := '0';
begin
  g : for i in 0 to 3 generate
    ua : entity work.tri_buf port map (a(i), ea, bus_v(i));
    ub : entity work.tri_buf port map (b(i), eb, bus_v(i));
  end generate;
  process begin
    wait for 1 ns; report "none " & to_str(bus_v);
    ea <= '1'; wait for 1 ns; report "a " & to_str(bus_v);
    eb <= '1'; wait for 1 ns; report "ab " & to_str(bus_v);
    ea <= '0'; wait for 1 ns; report "b " & to_str(bus_v);
    report "image " & mvl4'image(bus_v(2)) & " value " & mvl4'image(mvl4'value("'Z'")) & " pos " & integer'image(mvl4'pos('Z'));
    wait;
  end process;
end;
