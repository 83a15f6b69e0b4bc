-- A generic map expression whose value leaves INTEGER.
entity counter is
  generic (limit : integer);
end entity counter;

architecture rtl of counter is
begin
  process
  begin
    report "limit " & integer'image(limit);
    wait;
  end process;
end architecture rtl;

entity tb is
  generic (base : integer := integer'high);
end entity tb;

architecture sim of tb is
begin
  u_counter : entity work.counter generic map (limit => base + 1);
end architecture sim;
