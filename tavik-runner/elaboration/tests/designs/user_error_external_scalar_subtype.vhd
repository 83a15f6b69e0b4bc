-- An external name whose scalar subtype is narrower than the signal it denotes.
entity counter is
end entity counter;

architecture rtl of counter is
  signal count : integer := 3;
begin
end architecture rtl;

entity tb is
end entity tb;

architecture sim of tb is
begin
  u_counter : entity work.counter;

  monitor : block
    alias level is <<signal .tb.u_counter.count : natural>>;
  begin
    process
    begin
      report "level " & integer'image(level);
      wait;
    end process;
  end block monitor;
end architecture sim;
