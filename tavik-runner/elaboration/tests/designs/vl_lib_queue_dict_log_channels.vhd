library vu;
context vu.vu_context;
use std.textio.all;
use ieee.numeric_std.all;

entity tb is
  generic (channels : positive := 3; per_channel : positive := 4);
end entity;

architecture sim of tb is
  shared variable stats : dict_t;
  shared variable log : logger_t;
  signal mailbox_id : natural;
  signal ready : boolean := false;
  signal posted : natural := 0;
  signal finished : boolean := false;
begin
  producer : process
    constant mailbox : queue_t := new_queue;
    variable ch : queue_t;
    variable chans : integer_vector(0 to channels - 1);
  begin
    log.set_name(upper(short_name(producer'path_name)));
    mailbox_id <= mailbox.id;
    for c in chans'range loop
      ch := new_queue;
      chans(c) := ch.id;
      push(mailbox, ch);
    end loop;
    ready <= true;
    for n in 1 to per_channel loop
      for c in chans'range loop
        ch := (id => chans(c));
        push(ch, n * 100 + c);
        push(ch, std_ulogic_vector(to_unsigned(n * 7 + c, 5)));
        push(ch, now);
        push(ch, string'("ch" & integer'image(c) & "/" & rjust(to_string(n, 16), 3, '0')));
      end loop;
      posted <= posted + 1;
      wait for 5 ns;
    end loop;
    log.log(info, "posted " & integer'image(per_channel * channels) & " transactions");
    wait;
  end process;

  consumer : process
    variable mailbox, ch : queue_t;
    variable chans : integer_vector(0 to channels - 1);
    variable seen : natural := 0;
    variable id : integer;
    variable data : std_ulogic_vector(4 downto 0);
    variable stamp : time;
    variable key : line;
  begin
    log.set_threshold(debug);
    wait until ready;
    mailbox := (id => mailbox_id);
    for c in chans'range loop
      ch := pop(mailbox);
      chans(c) := ch.id;
    end loop;
    while seen < per_channel loop
      if posted <= seen then
        wait until posted > seen;
      end if;
      wait for 1 ns;
      seen := seen + 1;
      for c in chans'range loop
        ch := (id => chans(c));
        id := pop(ch);
        data := pop(ch);
        stamp := pop(ch);
        key := new string'(pop(ch));
        if key(1 to find(key.all, "/")) = "ch" & integer'image(c) then
          if stats.has_key(key(1 to find(key.all, "/"))) then
            stats.set(key(1 to find(key.all, "/")),
                      integer'image(integer'value(stats.get(key(1 to find(key.all, "/")))) + id));
          else
            stats.set(key(1 to find(key.all, "/")), integer'image(id));
          end if;
        else
          log.log(error, "bad key " & key.all);
        end if;
        log.log(debug, key.all & " " & to_string(data) & " sent at " & time'image(stamp) & " got at "
          & time'image(now));
        deallocate(key);
      end loop;
    end loop;
    finished <= true;
    wait;
  end process;

  report_p : process
    variable l : line;
    variable total : integer := 0;
  begin
    wait until finished;
    write(l, center(" stats ", 21, '='));
    writeline(output, l);
    for i in 0 to stats.size - 1 loop
      write(l, ljust(stats.key_at(i), 8, '.') & rjust(stats.get(stats.key_at(i)), 13, '.'));
      writeline(output, l);
      total := total + integer'value(stats.get(stats.key_at(i)));
    end loop;
    write(l, ljust("total", 8) & rjust(integer'image(total), 13) & " hex " & to_string(total, 16));
    writeline(output, l);
    if log.count(error) > 0 or stats.size /= channels then
      std.env.stop(1);
    end if;
    std.env.stop(0);
    wait;
  end process;
end architecture;
