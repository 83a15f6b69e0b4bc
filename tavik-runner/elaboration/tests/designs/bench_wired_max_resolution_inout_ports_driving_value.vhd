package wired_pkg is
  type nat_vector is array (natural range <>) of natural;
  function wired_max(v : nat_vector) return natural;
  subtype wnat is wired_max natural;
  type wnat_vector is array (natural range <>) of wnat;
end package;

package body wired_pkg is
  function wired_max(v : nat_vector) return natural is
    variable m : natural := 0;
  begin
    for i in v'range loop
      if v(i) > m then
        m := v(i);
      end if;
    end loop;
    return m;
  end function;
end package body;

use work.wired_pkg.all;

entity node is
  generic (ID : natural);
  port (shared_bus : inout wnat; lanes : inout wnat_vector(0 to 1));
end entity;

architecture beh of node is
begin
  process
  begin
    shared_bus <= 0;
    lanes <= (0, 0);
    wait for ID * 1 ns;
    shared_bus <= ID * 10;
    lanes(ID mod 2) <= ID;
    wait for 0 ns;
    wait for 0 ns;
    report "node " & integer'image(ID) & " sees " & integer'image(shared_bus) & " driving " & integer'image(shared_bus'driving_value)
      & " lanes " & integer'image(lanes(0)) & "," & integer'image(lanes(1));
    wait for 5 ns;
    shared_bus <= 0;
    wait;
  end process;
end architecture;

use work.wired_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  signal shared_bus : wnat;
  signal lanes : wnat_vector(0 to 1);
begin
  g : for i in 1 to 3 generate
    n : entity work.node generic map (ID => i) port map (shared_bus, lanes);
  end generate;
  process
  begin
    for t in 0 to 10 loop
      wait for 1 ns;
      report "t=" & integer'image(t + 1) & " bus " & integer'image(shared_bus) & " lanes " & integer'image(lanes(0))
        & "," & integer'image(lanes(1));
    end loop;
    wait;
  end process;
end architecture;
