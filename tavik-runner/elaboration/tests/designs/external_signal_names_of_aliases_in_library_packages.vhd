library ieee;
use ieee.std_logic_1164.all;
package sig_pkg is
  type st_t is record
    busy : std_logic;
    count : integer;
  end record;
  signal irq : std_logic := '0';
  signal bus_v : std_logic_vector(7 downto 0) := x"00";
  signal st : st_t := ('0', 0);
  alias irq_alias is irq;
  alias bit3 is bus_v(3);
  alias low_nib is bus_v(3 downto 0);
  alias busy_a is st.busy;
  alias cnt_a is st.count;
  alias nib_up : std_logic_vector(0 to 3) is bus_v(7 downto 4);
end package;

library ieee;
use ieee.std_logic_1164.all;
use work.sig_pkg.all;
entity tb is end;
architecture sim of tb is
begin
  drive : process
  begin
    wait for 1 ns;
    irq <= '1';
    bus_v <= x"A9";
    st <= ('1', 7);
    wait for 1 ns;
    bus_v <= x"5F";
    wait;
  end process;

  remote : process
    alias ct is <<signal @work.sig_pkg.cnt_a : integer>>;
  begin
    wait for 3 ns;
    ct <= force 42;
    wait for 1 ns;
    report "forced count " & integer'image(st.count) & " busy " & std_logic'image(st.busy);
    ct <= release;
    wait for 1 ns;
    report "released count " & integer'image(st.count);
    wait;
  end process;

  watch : process
    alias ia is <<signal @work.sig_pkg.irq_alias : std_logic>>;
    alias b3 is <<signal @work.sig_pkg.bit3 : std_logic>>;
    alias ln is <<signal @work.sig_pkg.low_nib : std_logic_vector>>;
    alias bz is <<signal @work.sig_pkg.busy_a : std_logic>>;
    alias ct is <<signal @work.sig_pkg.cnt_a : integer>>;
    alias nu is <<signal @work.sig_pkg.nib_up : std_logic_vector>>;
  begin
    for i in 1 to 3 loop
      report "t=" & time'image(now) & " ia=" & to_string(ia) & " b3=" & to_string(b3) & " ln=" & to_string(ln)
        & " ln'left=" & integer'image(ln'left) & " bz=" & to_string(bz) & " ct=" & integer'image(ct)
        & " nu=" & to_string(nu) & " nu'left=" & integer'image(nu'left);
      wait on ln, ia;
    end loop;
    wait;
  end process;
end architecture;
