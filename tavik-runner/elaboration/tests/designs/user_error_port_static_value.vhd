-- A literal actual outside the subtype of its port.
entity timer is
  port (preset : in natural;
        enable : in bit := '1');
end entity timer;

architecture rtl of timer is
begin
  process
  begin
    report "preset " & integer'image(preset);
    wait;
  end process;
end architecture rtl;

entity tb is
end entity tb;

architecture sim of tb is
begin
  u_ok : entity work.timer port map (preset => 0);
  u_timer : entity work.timer port map (preset => -1);
end architecture sim;
