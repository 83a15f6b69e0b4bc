library ieee;
use ieee.std_logic_1164.all;

entity change_monitor is
  generic (
    type t;
    function image(v : t) return string;
    name : string;
    max_changes : natural
  );
  port (value : in t; changes : out natural);
end entity;

architecture behav of change_monitor is
begin
  process
    variable n : natural := 0;
  begin
    changes <= 0;
    loop
      wait on value;
      n := n + 1;
      changes <= n;
      report name & " -> " & image(value) & " (" & integer'image(n) & ")";
      assert n <= max_changes report name & " changed too often" severity error;
    end loop;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  type mode_t is (off, standby, active);
  type status_t is record
    mode : mode_t;
    level : integer range 0 to 100;
  end record;
  function status_image(s : status_t) return string is
  begin
    return mode_t'image(s.mode) & "@" & integer'image(s.level);
  end function;
  function slv_image(v : std_logic_vector) return string is
  begin
    return "x" & to_hstring(v);
  end function;
  function int_image(i : integer) return string is
  begin
    return integer'image(i);
  end function;

  signal status : status_t := (off, 0);
  signal word : std_logic_vector(11 downto 0) := (others => '0');
  signal count : integer := 0;
  signal n_status, n_word, n_count : natural;
begin
  mon_status : entity work.change_monitor
    generic map (t => status_t, image => status_image, name => "status", max_changes => 3)
    port map (value => status, changes => n_status);
  mon_word : entity work.change_monitor
    generic map (t => std_logic_vector(11 downto 0), image => slv_image, name => "word", max_changes => 10)
    port map (value => word, changes => n_word);
  mon_count : entity work.change_monitor
    generic map (t => integer, image => int_image, name => "count", max_changes => 10)
    port map (value => count, changes => n_count);

  process
  begin
    wait for 1 ns;
    status <= (standby, 10);
    wait for 1 ns;
    word <= x"ABC";
    wait for 1 ns;
    status.level <= 50;
    wait for 1 ns;
    count <= 5;
    wait for 1 ns;
    status <= (active, 50);
    wait for 1 ns;
    word(3 downto 0) <= x"F";
    wait for 1 ns;
    count <= 5;
    wait for 1 ns;
    status.mode <= off;
    wait for 1 ns;
    report "changes: status " & integer'image(n_status) & " word " & integer'image(n_word) & " count " & integer'image(n_count);
    wait;
  end process;
end architecture;
