-- A process that keeps inverting the signal it is sensitive to never lets time advance: the run ends with
-- an error at the process of the loop, in its instance, after the time steps before it ran normally.
entity toggler is
  port (start : in bit);
end entity;

architecture rtl of toggler is
  signal a : bit := '0';
begin
  process (start, a)
  begin
    if start = '1' then
      a <= not a;
    end if;
  end process;
end architecture;

entity tb is
end entity;

architecture sim of tb is
  signal start : bit := '0';
begin
  u1 : entity work.toggler port map (start => start);

  process
  begin
    report "starting the loop";
    wait for 5 ns;
    start <= '1';
    wait for 1 ns;
    report "never reached";
    wait;
  end process;
end architecture;
