-- Voter instances drive inout ports of an array of summed integers and a record of a summed count and a latest time, the port defaults giving the drivers' initial values, beside a concurrent driver in the bench.
package res_pkg is
  function sum(v : integer_vector) return integer;
  subtype sum_int is sum integer;
  function max_t(v : time_vector) return time;
  subtype max_time is max_t time;
  type votes_t is array (natural range <>) of sum_int;
  type stat_t is record
    hits : sum_int;
    last : max_time;
  end record;
end package;
package body res_pkg is
  function sum(v : integer_vector) return integer is
    variable s : integer := 0;
  begin
    for i in v'range loop s := s + v(i); end loop;
    return s;
  end function;
  function max_t(v : time_vector) return time is
    variable m : time := 0 fs;
  begin
    for i in v'range loop if v(i) > m then m := v(i); end if; end loop;
    return m;
  end function;
end package body;

use work.res_pkg.all;
entity voter is
  generic (ID : natural; PERIOD : time);
  port (votes : inout votes_t(0 to 2) := (others => 0); st : inout stat_t := (0, 0 fs));
end entity;
architecture a of voter is
begin
  process
  begin
    votes <= (votes'range => 0);
    st <= (0, 0 fs);
    for k in 1 to 3 loop
      wait for PERIOD;
      votes(votes'low + (ID + k) mod votes'length) <= k;
      st.hits <= k * (ID + 1);
      st.last <= now;
      wait for 0 ns;
      report "voter " & integer'image(ID) & " sees hits " & integer'image(st.hits) & " last " & time'image(st.last) &
             " votes " & integer'image(votes(votes'low)) & "," & integer'image(votes(votes'low + 1)) & "," & integer'image(votes(votes'high));
    end loop;
    wait;
  end process;
end architecture;

use work.res_pkg.all;
entity tb is end entity;
architecture sim of tb is
  signal votes : votes_t(0 to 2) := (others => 0);
  signal st : stat_t := (0, 0 fs);
begin
  g : for i in 0 to 2 generate
    v : entity work.voter generic map (ID => i, PERIOD => (i + 1) * 5 ns) port map (votes, st);
  end generate;
  st.hits <= 1000;
  process
  begin
    wait for 50 ns;
    report "final hits " & integer'image(st.hits) & " last " & time'image(st.last) & " votes " &
           integer'image(votes(0)) & " " & integer'image(votes(1)) & " " & integer'image(votes(2));
    wait;
  end process;
end architecture;
