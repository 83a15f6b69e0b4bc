-- Constants of processes named in the targets of signal assignments, which give the process its drivers,
-- and in the signals it waits on: initialised from a signal, from another such constant, from generics and
-- functions of generics, from a generate parameter, and bounds of a slice; other processes drive the other
-- elements. A procedure's constant parameter indexes a signal parameter's target.
library ieee;
use ieee.std_logic_1164.all;

entity cell is
  generic (W : natural := 8; AT : natural := 1);
  port (o : out std_logic_vector(0 to W - 1));
end;

architecture a of cell is
  signal start : natural := AT;
  function last(n : natural) return natural is begin return n - 1; end;
begin
  marker : process
    constant here : natural := start;
    constant next_one : natural := here + 1;
    constant top : natural := last(W);
  begin
    o(here) <= '1';
    o(next_one) <= 'H';
    o(top) <= 'L';
    wait;
  end process;
  rest : process
    constant from_gen : natural := AT + 3;
  begin
    o(from_gen to from_gen + 1) <= "01";
    wait;
  end process;
end;

library ieee;
use ieee.std_logic_1164.all;

entity tb is end;

architecture sim of tb is
  signal s : std_logic_vector(0 to 7) := (others => 'Z');
  signal q : std_logic_vector(0 to 9);
  signal bits : std_logic_vector(0 to 3) := (others => 'U');
  signal base : natural := 2;
  signal w : std_logic_vector(0 to 7) := (others => '0');
  signal watch_at : natural := 3;
  procedure mark(signal v : out std_logic_vector; constant k : natural) is
  begin
    v(k + 1) <= '1';
  end;
begin
  u8 : entity work.cell generic map (W => 8, AT => 0) port map (o => s);
  u10 : entity work.cell generic map (W => 10, AT => 4) port map (o => q);
  lanes : for i in 0 to 1 generate
    process
      constant lane : natural := i * 2 + base;
      variable count : natural := 0;
    begin
      if lane = 2 + i * 2 then bits(lane - 2) <= '0'; end if;
      bits(lane - 1) <= '1';
      count := count + 1;
      wait;
    end process;
  end generate;
  watcher : process
    constant k : natural := watch_at;
    constant j : natural := k * 2;
  begin
    wait on w(k);
    report "woke on w(" & integer'image(k) & ") " & to_string(w);
    mark(w, j);
    wait for 1 ns;
    report "marked w(" & integer'image(j + 1) & ") " & to_string(w);
    wait;
  end process;
  w(3) <= '1' after 3 ns;
  w(4) <= '1' after 2 ns;
  check : process
  begin
    wait for 1 ns;
    report "s " & to_string(s);
    report "q " & to_string(q);
    report "bits " & to_string(bits);
    base <= 7;
    wait for 1 ns;
    report "base " & integer'image(base) & ", bits " & to_string(bits);
    wait;
  end process;
end;
